#include "platform/Surface.h"

#include <algorithm>
#include <cstring>
#include <tuple>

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

ZENTROB_VECTORISE void FillRow(std::uint32_t* __restrict d, std::uint32_t colour, int count) {
    for (int i = 0; i < count; ++i) d[i] = colour;
}

// The mask's AND and the picture's operation over the same pixels, in one
// pass, over a block of rows (strides in pixels): one call for a whole sprite.
ZENTROB_VECTORISE void AndOrRows(std::uint32_t* __restrict d, qsizetype dStride, const std::uint32_t* __restrict m,
                                 qsizetype mStride, const std::uint32_t* __restrict p, qsizetype pStride, int count,
                                 long long rows) {
    for (long long r = 0; r < rows; ++r, d += dStride, m += mStride, p += pStride)
        for (int i = 0; i < count; ++i) d[i] = (d[i] & m[i]) | p[i];
}

ZENTROB_VECTORISE void AndXorRows(std::uint32_t* __restrict d, qsizetype dStride, const std::uint32_t* __restrict m,
                                  qsizetype mStride, const std::uint32_t* __restrict p, qsizetype pStride, int count,
                                  long long rows) {
    for (long long r = 0; r < rows; ++r, d += dStride, m += mStride, p += pStride)
        for (int i = 0; i < count; ++i) d[i] = ((d[i] & m[i]) ^ p[i]) | kOpaque;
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

// The destination pixels [x0, x1) x [y0, y1) a block transfer touches.
struct Area {
    long long x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Clip in 64 bits so that no rectangle, however far off, can overflow.
Area Clip(const Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    return {std::max<long long>({0, x, static_cast<long long>(x) - sx}),
            std::max<long long>({0, y, static_cast<long long>(y) - sy}),
            std::min<long long>({dst.Width(), static_cast<long long>(x) + w,
                                 static_cast<long long>(x) - sx + src.Width()}),
            std::min<long long>({dst.Height(), static_cast<long long>(y) + h,
                                 static_cast<long long>(y) - sy + src.Height()})};
}

// A pixel of an image by destination coordinates, the source offset by (dx, dy).
struct Pixels {
    const uchar* bits;
    qsizetype stride;
    long long dx, dy;
    const std::uint32_t* At(long long x, long long y) const {
        return reinterpret_cast<const std::uint32_t*>(bits + (y + dy) * stride) + (x + dx);
    }
};

Pixels SourcePixels(const Surface& src, int x, int y, int sx, int sy) {
    return {src.Image().constBits(), src.Image().bytesPerLine(), static_cast<long long>(sx) - x,
            static_cast<long long>(sy) - y};
}

}  // namespace

void Surface::FillRows(int top, int bottom, std::uint32_t colour) {
    top = std::max(top, 0);
    bottom = std::min(bottom, Height());
    if (top >= bottom) return;
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = top; y < bottom; ++y)
        FillRow(reinterpret_cast<std::uint32_t*>(bits + y * stride), colour | kOpaque, Width());
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    if (w <= 0 || h <= 0 || dst.IsNull() || src.IsNull()) return;
    const Area area = Clip(dst, x, y, w, h, src, sx, sy);
    if (area.Empty()) return;
    const auto [x0, y0, x1, y1] = area;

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

QRect BitBltArea(const Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    if (w <= 0 || h <= 0 || dst.IsNull() || src.IsNull()) return {};
    const Area area = Clip(dst, x, y, w, h, src, sx, sy);
    if (area.Empty()) return {};
    // Within the destination, so it fits in an int.
    return QRect(QPoint(static_cast<int>(area.x0), static_cast<int>(area.y0)),
                 QPoint(static_cast<int>(area.x1 - 1), static_cast<int>(area.y1 - 1)));
}

void MaskedBlt(Surface& dst, int x, int y, int w, int h, const Surface& mask, int mx, int my, const Surface& picture,
               int px, int py, RasterOp pictureOp) {
    if (w <= 0 || h <= 0 || dst.IsNull()) return;
    const uchar* const shown = dst.Image().constBits();
    const bool fusable = (pictureOp == RasterOp::SrcPaint || pictureOp == RasterOp::SrcInvert) && !mask.IsNull() &&
                         !picture.IsNull() && shown != mask.Image().constBits() &&
                         shown != picture.Image().constBits();
    if (!fusable) {  // a missing source, another operation, or a surface drawn onto itself
        BitBlt(dst, x, y, w, h, mask, mx, my, RasterOp::SrcAnd);
        BitBlt(dst, x, y, w, h, picture, px, py, pictureOp);
        return;
    }
    // Each source clips on its own, so a row may have a part under both (one
    // pass) and parts under only one of them (that one's operation alone).
    const Area am = Clip(dst, x, y, w, h, mask, mx, my);
    const Area ap = Clip(dst, x, y, w, h, picture, px, py);
    if (am.Empty() && ap.Empty()) return;
    uchar* const dstBits = dst.Image().bits();
    const qsizetype dstStride = dst.Image().bytesPerLine();
    const auto at = [&](long long px, long long row) {
        return reinterpret_cast<std::uint32_t*>(dstBits + row * dstStride) + px;
    };
    const Pixels m = SourcePixels(mask, x, y, mx, my);
    const Pixels p = SourcePixels(picture, x, y, px, py);
    const auto andPart = [&](long long row, long long a, long long b) {
        if (a < b) AndRow(at(a, row), m.At(a, row), static_cast<int>(b - a));
    };
    const auto picturePart = [&](long long row, long long a, long long b) {
        if (a >= b) return;
        if (pictureOp == RasterOp::SrcPaint)
            OrRow(at(a, row), p.At(a, row), static_cast<int>(b - a));
        else
            XorRow(at(a, row), p.At(a, row), static_cast<int>(b - a));
    };
    const auto rows = [](const Area& a, long long row) { return !a.Empty() && row >= a.y0 && row < a.y1; };
    const long long top = std::min(am.Empty() ? ap.y0 : am.y0, ap.Empty() ? am.y0 : ap.y0);
    const long long bottom = std::max(am.Empty() ? ap.y1 : am.y1, ap.Empty() ? am.y1 : ap.y1);
    // The rows and columns under both sources: one block.
    const long long i0 = std::max(am.x0, ap.x0);
    const long long i1 = std::min(am.x1, ap.x1);
    const long long bandTop = std::max(am.y0, ap.y0);
    const long long bandBottom = std::min(am.y1, ap.y1);
    const bool fused = !am.Empty() && !ap.Empty() && i0 < i1 && bandTop < bandBottom;
    if (fused) {
        const qsizetype pixel = sizeof(std::uint32_t);
        const auto args = std::tuple{at(i0, bandTop),  dstStride / pixel, m.At(i0, bandTop),
                                     m.stride / pixel, p.At(i0, bandTop), p.stride / pixel,
                                     static_cast<int>(i1 - i0), bandBottom - bandTop};
        if (pictureOp == RasterOp::SrcPaint)
            std::apply(AndOrRows, args);
        else
            std::apply(AndXorRows, args);
    }
    // Where both sources cover the same columns, the block was all there is to the band.
    const bool partsBeside = am.x0 < i0 || i1 < am.x1 || ap.x0 < i0 || i1 < ap.x1;
    for (long long row = top; row < bottom; ++row) {
        if (fused && row == bandTop && !partsBeside) {
            row = bandBottom - 1;
            continue;
        }
        const bool inMask = rows(am, row);
        const bool inPicture = rows(ap, row);
        if (fused && row >= bandTop && row < bandBottom) {
            andPart(row, am.x0, i0);
            andPart(row, i1, am.x1);
            picturePart(row, ap.x0, i0);
            picturePart(row, i1, ap.x1);
            continue;
        }
        if (inMask) andPart(row, am.x0, am.x1);
        if (inPicture) picturePart(row, ap.x0, ap.x1);
    }
}

void MaskedBlt(Surface& dst, int x, int y, int w, int h, const Surface* mask, int mx, int my, const Surface* picture,
               int px, int py, RasterOp pictureOp) {
    if (mask && picture) {
        MaskedBlt(dst, x, y, w, h, *mask, mx, my, *picture, px, py, pictureOp);
        return;
    }
    if (mask) BitBlt(dst, x, y, w, h, *mask, mx, my, RasterOp::SrcAnd);
    if (picture) BitBlt(dst, x, y, w, h, *picture, px, py, pictureOp);
}

}  // namespace platform
