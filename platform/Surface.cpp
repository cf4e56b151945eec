#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;
}

Surface::Surface(int width, int height, std::uint32_t fill)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(fill | kOpaque);
}

Surface Surface::FromImage(const QImage& picture, int innerWidth, int innerHeight) {
    // A decoded picture of the box's size is taken over as it is, not copied:
    // start-up decodes many, and each copy of a large one costs as much again.
    const bool opaqueAlready = picture.format() == QImage::Format_RGB32;
    if (picture.size() == QSize(innerWidth, innerHeight) &&
        (opaqueAlready || picture.format() == QImage::Format_ARGB32)) {
        Surface s;
        s.image_ = picture;
        if (!opaqueAlready) {
            s.image_.reinterpretAsFormat(QImage::Format_RGB32);  // made its own first, if shared
            for (int y = 0; y < innerHeight; ++y) {
                std::uint32_t* row = s.Row(y);
                for (int x = 0; x < innerWidth; ++x) row[x] |= kOpaque;
            }
        }
        return s;
    }
    Surface s(innerWidth, innerHeight, 0);
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(innerWidth, src.width());
    const int h = std::min(innerHeight, src.height());
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src.constScanLine(y));
        std::uint32_t* out = s.Row(y);
        for (int x = 0; x < w; ++x) out[x] = in[x] | kOpaque;
    }
    return s;
}

Surface Surface::FromImage(const QImage& picture) {
    return FromImage(picture, picture.width(), picture.height());
}

std::uint32_t Surface::Pixel(int x, int y) const {
    return Row(y)[x];
}

void Surface::SetPixel(int x, int y, std::uint32_t colour) {
    Row(y)[x] = colour | kOpaque;
}

void Surface::Fill(std::uint32_t colour) {
    image_.fill(colour | kOpaque);
}

namespace {

// A frame moves about a million pixels through these loops, so they are
// written for the vectoriser: one plain loop per operation over pointers that
// cannot overlap, compiled with the vectoriser on whatever the build's level,
// and once more for wider registers, taken where the processor has them. The
// operations are bitwise, so every version gives the same pixels.
#define ZENTROB_VECTORISE \
    __attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic"), target_clones("avx2", "default")))

ZENTROB_VECTORISE void AndRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int count) {
    for (int i = 0; i < count; ++i) d[i] &= s[i];
}

ZENTROB_VECTORISE void OrRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int count) {
    for (int i = 0; i < count; ++i) d[i] |= s[i];
}

ZENTROB_VECTORISE void XorRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int count) {
    for (int i = 0; i < count; ++i) d[i] = (d[i] ^ s[i]) | kOpaque;
}

#undef ZENTROB_VECTORISE

// A surface drawn onto itself: rows may overlap, so pixels are taken in the
// order the plain loops always took them (a copied row moves as a whole).
void OverlappingRow(std::uint32_t* d, const std::uint32_t* s, int count, RasterOp op) {
    if (op == RasterOp::SrcCopy) {
        std::memmove(d, s, static_cast<std::size_t>(count) * sizeof *d);
        return;
    }
    for (int i = 0; i < count; ++i) {
        switch (op) {
        case RasterOp::SrcCopy: break;
        case RasterOp::SrcAnd: d[i] &= s[i]; break;
        case RasterOp::SrcPaint: d[i] |= s[i]; break;
        case RasterOp::SrcInvert: d[i] = (d[i] ^ s[i]) | kOpaque; break;
        }
    }
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    if (w <= 0 || h <= 0 || dst.IsNull() || src.IsNull()) return;
    // Clip in 64 bits so that no rectangle, however far off, can overflow.
    const long long x0 = std::max<long long>({0, x, static_cast<long long>(x) - sx});
    const long long y0 = std::max<long long>({0, y, static_cast<long long>(y) - sy});
    const long long x1 = std::min<long long>({dst.Width(), static_cast<long long>(x) + w,
                                              static_cast<long long>(x) - sx + src.Width()});
    const long long y1 = std::min<long long>({dst.Height(), static_cast<long long>(y) + h,
                                              static_cast<long long>(y) - sy + src.Height()});
    if (x0 >= x1 || y0 >= y1) return;

    const long long dx = static_cast<long long>(sx) - x;  // source x = destination x + dx
    const long long dy = static_cast<long long>(sy) - y;
    const int count = static_cast<int>(x1 - x0);
    // Row addresses from one look at each image: the destination is made
    // unshared once (scanLine would check on every row), the source never is.
    uchar* const dstBits = dst.Image().bits();
    const uchar* const srcBits = src.Image().constBits();
    const qsizetype dstStride = dst.Image().bytesPerLine();
    const qsizetype srcStride = src.Image().bytesPerLine();
    const auto dstRow = [&](long long row) {
        return reinterpret_cast<std::uint32_t*>(dstBits + row * dstStride) + x0;
    };
    const auto srcRow = [&](long long row) {
        return reinterpret_cast<const std::uint32_t*>(srcBits + (row + dy) * srcStride) + (x0 + dx);
    };
    if (dstBits == srcBits) {
        for (long long row = y0; row < y1; ++row) OverlappingRow(dstRow(row), srcRow(row), count, op);
        return;
    }
    for (long long row = y0; row < y1; ++row) {
        std::uint32_t* d = dstRow(row);
        const std::uint32_t* s = srcRow(row);
        switch (op) {
        case RasterOp::SrcCopy: std::memcpy(d, s, static_cast<std::size_t>(count) * sizeof *d); break;
        case RasterOp::SrcAnd: AndRow(d, s, count); break;
        case RasterOp::SrcPaint: OrRow(d, s, count); break;
        case RasterOp::SrcInvert: XorRow(d, s, count); break;
        }
    }
}

}  // namespace platform
