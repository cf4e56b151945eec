#include "briefing/BriefingScript.h"
#include "briefing/FrmBriefing.h"
#include "common/Convert.h"
#include "platform/FileText.h"

namespace briefing {

using platform::BitBlt;
using platform::RasterOp;

namespace {

constexpr std::int16_t kObjectivesSize = 8;
constexpr std::int16_t kNameSize = 16;
constexpr std::int16_t kMessageSize = 10;
constexpr bool kBold = true;
constexpr bool kPlain = false;
constexpr std::int32_t kBlack = 0;

// A position moved by a fractional speed and rounded back to whole pixels,
// halves to even; a sum that does not fit keeps the old position.
void Move(std::int32_t& position, float speed) {
    if (const auto moved = conv::RoundToInt32(static_cast<double>(position) + static_cast<double>(speed)))
        position = *moved;
}

// Masked drawing of a whole picture at a sprite's rectangle.
void Masked(platform::Surface& dst, const Sprite& at, const platform::Surface* mask,
            const platform::Surface* picture) {
    if (mask) BitBlt(dst, at.X, at.Y, at.Width, at.Height, *mask, 0, 0, RasterOp::SrcAnd);
    if (picture) BitBlt(dst, at.X, at.Y, at.Width, at.Height, *picture, 0, 0, RasterOp::SrcPaint);
}

}  // namespace

void FrmBriefing::DrawPortrait(int slot, int picture) {
    // A number that names no face (only a script can set one) draws nothing
    // for this slot; the rest of the screen is drawn as usual.
    if (picture < 0 || picture >= static_cast<int>(imgPic.size()) || !imgPic[picture]) return;
    const platform::Surface& face = *imgPic[picture];
    const Sprite& box = PortraitBox[slot];
    BitBlt(screen, kSlotX[slot], kSlotY[slot], box.Width, box.Height, face, 0, 0, RasterOp::SrcAnd);
    BitBlt(screen, kSlotX[slot], kSlotY[slot], box.Width, box.Height, face, 0, 0, RasterOp::SrcPaint);
}

void FrmBriefing::DrawObjectives() {
    SetTextFont("Arial", kObjectivesSize, kBold, kPlain, kPlain, kBlack);
    TextOut(5, 163, "MISSION OBJECTIVES:");
    int y = 175;
    // Read as a whole before it is cut into lines: one line alone may look
    // like UTF-8 in a value that is not.
    const std::string objectives = platform::FileTextUtf8(Objectives);
    for (std::string_view line : script::SplitLines(objectives)) {
        TextOut(5, y, std::string(line));
        y += 15;
    }
}

void FrmBriefing::DrawNameAndMessage() {
    SetTextFont("Arial Black", kNameSize, kBold, kPlain, kPlain, kBlack);
    TextOut(300, 75, LevelName);
    SetTextFont("Arial", kMessageSize, kBold, kPlain, kPlain, kBlack);
    int y = 290;
    const std::string message = platform::FileTextUtf8(TalkText);
    for (std::string_view line : script::SplitLines(message)) {
        TextOut(220, y, std::string(line));
        y += 15;
    }
}

void FrmBriefing::DrawFrame(int j) {
    // Frames 1 and 2 stand on the left, 3 and 4 are their mirror images.
    if (j <= 2)
        Masked(screen, FrameBox[j], imgBG[7], imgBG[6]);
    else
        Masked(screen, FrameBox[j], imgBG[9], imgBG[8]);
}

void FrmBriefing::DrawBriefing() {
    // The background XORed onto the screen just cleared to black is the
    // background itself: where it covers the whole screen one copy does both.
    const platform::Surface* back = imgBG[0];
    if (back && back->Width() >= kScaleWidth && back->Height() >= kScaleHeight) {
        BitBlt(screen, 0, 0, 800, 500, *back, 0, 0, RasterOp::SrcCopy);
    } else {
        Cls();
        if (back) BitBlt(screen, 0, 0, 800, 500, *back, 0, 0, RasterOp::SrcInvert);
    }
    Masked(screen, Panel[1], imgBG[2], imgBG[5]);
    for (int slot = 1; slot <= 4; ++slot)
        if (PortraitShown[slot]) DrawPortrait(slot, PortraitPicture[slot]);

    TitleSpeed = 1.25f;
    FrameSpeed = 8.25f;
    // The bar is drawn above before it moves: it shows its move next call.
    if (IntroRunning) Move(Panel[1].Y, TitleSpeed);

    DrawObjectives();

    for (int j = 1; j <= 4; ++j) {
        // Tested anew for every frame: in the call that brings frame 2 home,
        // frames 3 and 4 stay one move short.
        if (FrameBox[2].X < 0) Move(FrameBox[j].X, j <= 2 ? FrameSpeed : -FrameSpeed);
        DrawFrame(j);
        if (FrameBox[2].X >= 0) {
            IntroRunning = false;
            Animating = false;
            if (!ScriptEnded) timeobj.Enabled = true;
        }
    }

    if (!Animating) DrawNameAndMessage();
    Refresh();
}

}  // namespace briefing
