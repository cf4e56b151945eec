#pragma once
// Text drawn onto a surface: glyphs only, no background fill.
#include <cstdint>
#include <string>

#include "platform/Surface.h"

class QFont;

namespace platform {

struct FontSpec {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

// Point sizes become pixels at 96 pixels to the inch, 15 twips to a pixel.
int PointsToPixels(double points);
QFont MakeFont(const FontSpec& spec);

// (x, y) is the top-left corner of the first character cell; the text is
// bytes as a file holds them (see FileText).
void TextOutA(Surface& surface, int x, int y, const std::string& text, const FontSpec& font, std::uint32_t colour);

}  // namespace platform
