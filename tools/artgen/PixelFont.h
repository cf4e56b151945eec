#pragma once
// Block lettering for the pictures' texts, from our own 5 x 7 glyphs, so the
// lettering does not depend on the fonts installed where the generator runs.
#include <QColor>
#include <QPainter>
#include <string_view>

namespace artgen {

struct Lettering {
    double cell = 3;        // size of one glyph pixel
    QColor face;            // top colour of the letters
    QColor faceBottom;      // bottom colour (a vertical gradient)
    QColor shadow;          // drop shadow, one cell down and right
    double spacing = 1;     // blank glyph columns between letters
};

double TextWidth(std::string_view text, const Lettering& style);
double TextHeight(const Lettering& style);
// Draws text with its top-left corner at (x, y). Unknown characters are blank.
void DrawText(QPainter& painter, double x, double y, std::string_view text, const Lettering& style);
void DrawTextCentred(QPainter& painter, double centreX, double y, std::string_view text, const Lettering& style);

}  // namespace artgen
