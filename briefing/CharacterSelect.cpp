// The character selection screen: its build-up, its page turns and its three
// hot spots on the Prev/Next panel.
#include "briefing/FrmBriefing.h"
#include "common/Convert.h"
#include "common/LevelFile.h"

namespace briefing {

using platform::BitBlt;
using platform::RasterOp;

namespace {

// Frames leaving: monitor frames 15 pixels a frame, the title bar 7 up.
constexpr int kFrameLeaveStep = 15;
constexpr int kTitleLeaveStep = 7;
// Side-panel phase: the Prev/Next panel in from the lower left, the
// character-select title bar back down until it passes y 15.
constexpr double kPanelEnterStepX = 8.75;
constexpr int kPanelEnterStepY = 10;
constexpr int kPanelRestX = -3;
constexpr int kTitleEnterStep = 10;
constexpr int kTitleRestY = 15;
// Character phase and page turns: the picture's resting x, the steps of the
// statistics panel and the picture.
constexpr int kCharRestX = 250;
constexpr int kCharEnterStep = 27;
constexpr int kStatsEnterStep = 12;
constexpr int kCharLeaveStep = 46;
constexpr int kStatsLeaveStep = 25;
constexpr int kCharTurnStep = 50;
constexpr int kCharTurnRestX = 260;
constexpr int kStatsTurnStep = 25;

// Masked drawing of a whole picture into a sprite's rectangle, source corner
// (0, 0). A picture smaller than the rectangle contributes nothing beyond its
// own edges, so what lies beneath shows there.
void Masked(platform::Surface& dst, const Sprite& at, const platform::Surface* mask,
            const platform::Surface* picture) {
    if (mask) BitBlt(dst, at.X, at.Y, at.Width, at.Height, *mask, 0, 0, RasterOp::SrcAnd);
    if (picture) BitBlt(dst, at.X, at.Y, at.Width, at.Height, *picture, 0, 0, RasterOp::SrcPaint);
}

bool Within(float v, int from, int to) { return v >= static_cast<float>(from) && v <= static_cast<float>(to); }

}  // namespace

// ---- drawing ----

namespace {

// The parts of one selection frame, shared by the build-up and the page turn.
struct SelectionPainter {
    FrmBriefing& w;

    void Background() {
        if (w.imgBG[0]) BitBlt(w.screen, 0, 0, 800, 500, *w.imgBG[0], 0, 0, RasterOp::SrcInvert);
    }
    void MonitorFrame(int j) {
        if (j <= 2)
            Masked(w.screen, w.FrameBox[j], w.imgBG[7], w.imgBG[6]);
        else
            Masked(w.screen, w.FrameBox[j], w.imgBG[9], w.imgBG[8]);
    }
    // Title bar, Prev/Next panel, and the statistics panel and picture of
    // character c (1 to 3): picture 2c - 2 over mask 2c - 1. Every character
    // picture is drawn with the box size of the first one.
    void SelectionScreen(int c) {
        Masked(w.screen, w.Panel[1], w.imgBG[2], w.imgBG[14]);
        Masked(w.screen, w.Panel[2], w.imgBG[4], w.imgBG[3]);
        Character(c);
    }
    void Character(int c) {
        if (c < 1 || c > 3) return;  // no such character: nothing to draw
        Masked(w.screen, w.Panel[3], w.imgStats[2 * c - 1], w.imgStats[2 * c - 2]);
        Masked(w.screen, w.Panel[4], w.char_[2 * c - 1], w.char_[2 * c - 2]);
    }
};

}  // namespace

void FrmBriefing::DrawChar() {
    SelectionPainter paint{*this};
    paint.Background();

    if (FramesLeaving) {
        // Here each piece moves before it is drawn.
        for (int j = 1; j <= 4; ++j) {
            FrameBox[j].X += j <= 2 ? -kFrameLeaveStep : kFrameLeaveStep;
            paint.MonitorFrame(j);
        }
        if (FrameBox[1].X <= -FrameBox[1].Width) {
            FramesLeaving = false;
            OldCharLeaving = true;
        }
        Panel[1].Y -= kTitleLeaveStep;
        Masked(screen, Panel[1], imgBG[2], imgBG[5]);
    }

    if (FramesLeaving) return;

    paint.SelectionScreen(CurrentChar);
    if (!CharAnimating) return;

    // The character phase is tested first: it starts in the frame after the
    // one that put the Prev/Next panel to rest.
    if (!SidePanelsEntering) {
        Panel[4].X -= kCharEnterStep;
        if (Panel[4].X <= kCharRestX) {
            Panel[4].X = kCharRestX;
            CharAnimating = false;
            Animating = false;
        }
        if (Panel[3].X < 0) Panel[3].X += kStatsEnterStep;
    }
    if (SidePanelsEntering) {
        Sprite& side = Panel[2];
        const int restY = ScaleHeight() - side.Height;
        if (side.X <= kPanelRestX) {
            if (const auto x = conv::RoundToInt32(side.X + kPanelEnterStepX)) side.X = *x;
        }
        if (side.Y >= restY) side.Y -= kPanelEnterStepY;
        if (side.X >= kPanelRestX && side.Y <= restY) {
            SidePanelsEntering = false;
            side.X = 0;
            side.Y = restY;
        }
        if (Panel[1].Y <= kTitleRestY) Panel[1].Y += kTitleEnterStep;
    }
}

void FrmBriefing::ChangeChar() {
    SelectionPainter paint{*this};
    paint.Background();
    Masked(screen, Panel[1], imgBG[2], imgBG[14]);
    Masked(screen, Panel[2], imgBG[4], imgBG[3]);
    paint.Character(OldCharLeaving ? PreviousChar : CurrentChar);

    // The old character is drawn once more out of sight in the frame that
    // switches; the new one already moves in that frame.
    if (OldCharLeaving && Panel[4].X >= ScaleWidth()) OldCharLeaving = false;

    if (OldCharLeaving) {
        Panel[4].X += kCharLeaveStep;
        if (Panel[3].X >= -Panel[3].Width) Panel[3].X -= kStatsLeaveStep;
    } else if (Panel[4].X <= kCharTurnRestX) {
        Panel[4].X = kCharRestX;
        Animating = false;
    } else {
        if (Panel[3].X < 0) {
            Panel[3].X += kStatsTurnStep;
            if (Panel[3].X > 0) Panel[3].X = 0;
        }
        Panel[4].X -= kCharTurnStep;
    }
}

// ---- the hot spots ----

void FrmBriefing::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y) {
    if (!ChoosingChar) return;

    const auto turnTo = [this](int step) {
        PreviousChar = CurrentChar;
        CurrentChar = static_cast<std::uint8_t>(CurrentChar + step);
        ChangingChar = true;
        Animating = true;
        PlayWave("electronicdoor");
        OldCharLeaving = true;
        GameLoop();
    };

    if (Within(X, 0, 151) && Within(Y, 310, 345) && CurrentChar > 1) turnTo(-1);
    if (Within(X, 165, 213) && Within(Y, 316, 460) && CurrentChar < 3) turnTo(+1);
    if (Within(X, 0, 10) && Within(Y, 457, 468)) {
        CharAnimating = false;
        ChoosingChar = false;
        ChangingChar = false;
        FramesLeaving = false;
        // The selection screen stays until the script's next tick draws.
        timeobj.Enabled = true;
    }
}

}  // namespace briefing
