#include "platform/Surface.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;
}

Surface::Surface(int width, int height, std::uint32_t fill)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(fill | kOpaque);
}

Surface Surface::FromImage(const QImage& picture, int innerWidth, int innerHeight) {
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
    for (long long row = y0; row < y1; ++row) {
        std::uint32_t* d = dst.Row(static_cast<int>(row)) + x0;
        const std::uint32_t* s = src.Row(static_cast<int>(row + dy)) + (x0 + dx);
        switch (op) {
        case RasterOp::SrcCopy:
            std::copy(s, s + count, d);
            break;
        case RasterOp::SrcAnd:
            for (int i = 0; i < count; ++i) d[i] &= s[i];
            break;
        case RasterOp::SrcPaint:
            for (int i = 0; i < count; ++i) d[i] |= s[i];
            break;
        case RasterOp::SrcInvert:
            for (int i = 0; i < count; ++i) d[i] = (d[i] ^ s[i]) | kOpaque;
            break;
        }
    }
}

}  // namespace platform
