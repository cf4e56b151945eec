#pragma once
// Text drawn by the program's own text routine in black on white paper, and
// the pixels it inks: what tests measure drawn texts against.
#include <QRect>
#include <cstdint>
#include <string>

#include "platform/Surface.h"
#include "platform/TextOut.h"

namespace testing_support {

inline constexpr std::uint32_t kPaper = 0xFFFFFFFFu;

inline platform::Surface DrawnText(const std::string& text, int x, int y, const platform::FontSpec& font,
                                   int width = 1600, int height = 600) {
    platform::Surface paper(width, height, kPaper);
    platform::TextOutA(paper, x, y, text, font, 0xFF000000u);
    return paper;
}

inline bool Inked(const platform::Surface& paper, int x, int y) { return paper.Pixel(x, y) != kPaper; }

// The box of the inked pixels; empty when nothing is inked.
inline QRect InkBox(const platform::Surface& paper) {
    QRect box;
    for (int y = 0; y < paper.Height(); ++y)
        for (int x = 0; x < paper.Width(); ++x)
            if (Inked(paper, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace testing_support
