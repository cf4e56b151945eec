#pragma once
// An off-screen 32-bit drawing surface (0xFFRRGGBB pixels) and the block
// transfer that every sprite, mask and background is drawn with.
#include <QImage>
#include <QRect>
#include <cstdint>

namespace platform {

// The four raster operations the program draws with.
enum class RasterOp {
    SrcCopy,   // dst = src
    SrcAnd,    // dst = dst AND src   (masks)
    SrcPaint,  // dst = dst OR src    (pictures over a mask)
    SrcInvert, // dst = dst XOR src   (enemy pictures)
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t fill = 0xFF000000u);
    // Takes the picture cut to the given inner area: only that part can be drawn.
    static Surface FromImage(const QImage& picture, int innerWidth, int innerHeight);
    static Surface FromImage(const QImage& picture);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool IsNull() const { return image_.isNull(); }

    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t colour);
    void Fill(std::uint32_t colour);
    // Fills the rows [top, bottom), as far as they lie on the surface.
    void FillRows(int top, int bottom, std::uint32_t colour);

    std::uint32_t* Row(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }
    const std::uint32_t* Row(int y) const { return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y)); }

    // For showing the surface and painting text onto it.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// Copies the w x h rectangle at (sx, sy) of src onto dst at (x, y) with op.
// Clipping happens here and only here: the parts of the rectangle outside dst
// are not drawn, and the parts whose source lies outside src contribute
// nothing, so dst keeps its pixels there. A width or height of 0 or less draws
// nothing.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op);

// The destination rectangle BitBlt would draw on (empty where it draws nothing).
QRect BitBltArea(const Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// A sprite in one pass: the same pixels as
//   BitBlt(dst, x, y, w, h, mask, mx, my, SrcAnd);
//   BitBlt(dst, x, y, w, h, picture, px, py, pictureOp);
// each source clipped as BitBlt clips it, but each destination pixel read
// and written once.
void MaskedBlt(Surface& dst, int x, int y, int w, int h, const Surface& mask, int mx, int my, const Surface& picture,
               int px, int py, RasterOp pictureOp);

// The same with either source missing: a missing source skips only its own
// transfer.
void MaskedBlt(Surface& dst, int x, int y, int w, int h, const Surface* mask, int mx, int my, const Surface* picture,
               int px, int py, RasterOp pictureOp);

}  // namespace platform
