#pragma once
// The briefing window playing a script of "OOO.ini", driven tick by tick on
// the fake clock. The pictures are flat colours on a white background, so a
// pixel tells which face, which character or which text lies on top; the
// monitor frames and bars draw nothing, leaving the portraits and texts bare.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FormsFixture.h"
#include "briefing/FrmBriefing.h"

namespace script_testing {

inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kFace[4] = {0xFFFF0000u, 0xFF00C000u, 0xFF0000FFu, 0xFFC0C000u};
inline constexpr std::uint32_t kCharColour[3] = {0xFF0000C0u, 0xFF00A000u, 0xFF800080u};
inline constexpr std::uint32_t kStatsColour[3] = {0xFFC00000u, 0xFF0060C0u, 0xFF600060u};
inline constexpr std::uint32_t kSentinel = 0xFF123456u;

using Keys = std::initializer_list<std::pair<const char*, const char*>>;

// A stored text as the name of a table case: "-1.5" gives "minus1_5", " 2" gives
// "blank2", the empty text "empty".
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) name += c;
        else if (c == '-') name += "minus";
        else if (c == '.') name += "_";
        else if (c == ' ') name += "blank";
    }
    return name.empty() ? "empty" : name;
}

// One command section "[B<n>]" with its keys, in the given order.
inline std::string Command(int n, Keys keys) {
    std::string s = "[B" + std::to_string(n) + "]\r\n";
    for (const auto& [key, value] : keys) s += std::string(key) + "=" + value + "\r\n";
    return s;
}

struct ScriptPlayer : testing_support::FormsFixture {
    // Writes "OOO.ini" (unless script is null) and paints the pictures.
    explicit ScriptPlayer(const char* script = "") {
        if (script) folder.Write("OOO.ini", script);
        Paint("imgBG", 0, kWhite);
        for (int i = 0; i < 4; ++i) Paint("imgPic", i, kFace[i]);
        // Character c: picture 2c - 2 in its colour, mask 2c - 1 black all over
        // (each character its own colour, though 1 and 2 share a picture in
        // the design), and the same for the statistics panels.
        for (int c = 1; c <= 3; ++c) {
            Paint("char", 2 * c - 2, kCharColour[c - 1]);
            Paint("char", 2 * c - 1, 0xFF000000u);
            Paint("imgStats", 2 * c - 2, kStatsColour[c - 1]);
            Paint("imgStats", 2 * c - 1, 0xFF000000u);
        }
    }

    void Paint(const char* array, int index, std::uint32_t colour) {
        windowPictures.GetMutable("frmBriefing", array, index)->Fill(colour);
    }

    briefing::FrmBriefing& W() { return forms->frmBriefing(); }

    // Shows the window and runs the intro, as Shift+F2 and a mouse move do;
    // its end starts the script timer.
    briefing::FrmBriefing& StartPlaying() {
        forms->Show(FormId::frmBriefing);
        W().Form_MouseMove(0, 0, 400, 300);
        return W();
    }

    // One tick of the 25 ms timer, delivered only while it is enabled.
    // Returns whether the tick ran; afterwards Drawn() tells whether it drew.
    bool Tick() {
        ticks.Advance(25);
        W().screen.SetPixel(799, 499, kSentinel);
        if (!W().timeobj.Enabled) return false;
        W().timeobj_Timer();
        return true;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    // Whether anything was drawn since the last Tick began.
    bool Drawn() { return W().screen.Pixel(799, 499) != kSentinel; }

    // The number of message lines on the screen: bands of 15 pixels from
    // y 290 holding dark (text) pixels between x 220 and 600, counted from
    // the top until the first empty band.
    int MessageLines() {
        int lines = 0;
        while (BandHasText(290 + 15 * lines)) ++lines;
        return lines;
    }
    bool BandHasText(int top) {
        const platform::Surface& s = W().screen;
        for (int y = top; y < top + 15 && y < 480; ++y)
            for (int x = 220; x < 600; ++x)
                if ((s.Pixel(x, y) & 0xFFFFFFu) == 0) return true;
        return false;
    }

    // The colour at the middle of a portrait slot (1 to 4).
    std::uint32_t Slot(int slot) {
        return W().screen.Pixel(briefing::FrmBriefing::kSlotX[slot] + 65, briefing::FrmBriefing::kSlotY[slot] + 46);
    }
    // The face number (0 to 3) a slot shows, or -1 for none.
    int FaceIn(int slot) {
        const std::uint32_t c = Slot(slot);
        for (int i = 0; i < 4; ++i)
            if (c == kFace[i]) return i;
        return -1;
    }

    // The leftmost x in row y at which the colour shows, or -1.
    int LeftmostOf(std::uint32_t colour, int y) {
        const platform::Surface& s = W().screen;
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) == colour) return x;
        return -1;
    }

    void WriteWave(const std::string& name) { folder.Write(name + ".wav", "RIFF"); }
};

}  // namespace script_testing
