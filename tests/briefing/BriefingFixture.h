#pragma once
// The briefing window over small painted fixtures: every picture a flat
// colour, so a pixel tells which picture (or text) lies on top.
#include <cstdint>
#include <string>

#include "FormsFixture.h"
#include "briefing/FrmBriefing.h"

namespace briefing_testing {

inline constexpr std::uint32_t kBackground = 0xFF20A020u;
inline constexpr std::uint32_t kTitle = 0xFFC0C000u;
inline constexpr std::uint32_t kLeftFrame = 0xFF2020C0u;
inline constexpr std::uint32_t kRightFrame = 0xFF20C0C0u;
inline constexpr std::uint32_t kFace[4] = {0xFFFF8080u, 0xFFC00000u, 0xFFC06000u, 0xFF800080u};
inline constexpr std::uint32_t kText = 0xFF000000u;

struct BriefingFixture : testing_support::FormsFixture {
    // Paints the pictures: opaque title bar, monitor frames opaque but for
    // their screens, one colour per face. Call before the window is first touched.
    void PaintPictures() {
        auto fill = [this](const char* array, int index, std::uint32_t colour) {
            windowPictures.GetMutable("frmBriefing", array, index)->Fill(colour);
        };
        fill("imgBG", 0, kBackground);
        fill("imgBG", 2, 0xFF000000u);
        fill("imgBG", 5, kTitle);
        fill("imgBG", 7, 0xFF000000u);
        fill("imgBG", 6, kLeftFrame);
        fill("imgBG", 9, 0xFF000000u);
        fill("imgBG", 8, kRightFrame);
        for (int i = 0; i < 4; ++i) fill("imgPic", i, kFace[i]);
        // The monitors' screens are see-through where the portraits sit.
        Hole("imgBG", 7, 6, 57, 8, 190, 101);
        Hole("imgBG", 9, 8, 8, 8, 140, 102);
    }

    void Hole(const char* array, int mask, int picture, int x0, int y0, int x1, int y1) {
        auto* m = windowPictures.GetMutable("frmBriefing", array, mask);
        auto* p = windowPictures.GetMutable("frmBriefing", array, picture);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                m->SetPixel(x, y, 0xFFFFFFFFu);
                p->SetPixel(x, y, 0xFF000000u);
            }
    }

    briefing::FrmBriefing& Window() { return forms->frmBriefing(); }

    // Runs the intro to its end, as the first mouse move does.
    briefing::FrmBriefing& AfterIntro() {
        auto& b = Window();
        b.Form_MouseMove(0, 0, 10, 10);
        return b;
    }

    // Black text pixels in the rectangle [x0, x1) x [y0, y1) of the screen.
    int TextPixels(int x0, int y0, int x1, int y1) {
        const platform::Surface& s = Window().screen;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (s.Pixel(x, y) == kText) ++n;
        return n;
    }
};

}  // namespace briefing_testing
