/*
 * Sets up and runs the briefing window's own plumbing. The constructor takes the designed pictures
 * from the window's picture store and prepares the hidden Play button and the disabled 25 ms
 * timer. Form_Load resets the play state, sizes each sprite from its picture and parks it outside
 * the drawing area, then reads the level name and starts the intro. SetTextFont only stores the
 * font and colour that later TextOut calls use.
 */
#include "briefing/FrmBriefing.h"

#include "briefing/BriefingScript.h"
#include "common/Convert.h"
#include "common/LevelFile.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"

namespace briefing {

namespace {
constexpr const char* kWindow = "frmBriefing";
}  // namespace

FrmBriefing::FrmBriefing(Forms& forms) : forms(forms) {
    const game::SpriteStore& pictures = forms.WindowPictures();
    // Each array is filled index by index under the designed name, so a gap in the store stays
    // nullptr and the drawing code skips it.
    for (int i = 0; i < static_cast<int>(imgPic.size()); ++i) imgPic[i] = pictures.Get(kWindow, "imgPic", i);
    for (int i = 0; i < static_cast<int>(char_.size()); ++i) char_[i] = pictures.Get(kWindow, "char", i);
    for (int i = 0; i < static_cast<int>(imgStats.size()); ++i) imgStats[i] = pictures.Get(kWindow, "imgStats", i);
    for (int i = 0; i < static_cast<int>(imgBG.size()); ++i) imgBG[i] = pictures.Get(kWindow, "imgBG", i);

    cmdPlay.Caption = "Play Level";
    cmdPlay.Left = 296;
    cmdPlay.Top = 416;
    cmdPlay.Width = 89;
    cmdPlay.Height = 41;
    cmdPlay.Visible = false;
    cmdPlay.TabIndex = 0;

    timeobj.Interval = 25;
    // DrawBriefing enables the timer once frame 2 reaches home, unless END has already run.
    timeobj.Enabled = false;
}

void FrmBriefing::Cls() { screen.Fill(kBackColour); }

void FrmBriefing::Refresh() { forms.Refresh(FormId::frmBriefing); }

std::string FrmBriefing::ScriptPath() const { return script::PlayedFilePath(); }

namespace {

// Width and height of a designed picture box; a missing box leaves the sprite
// as it was, like any failing statement of loading.
void SizeFrom(Sprite& sprite, const platform::Surface* picture) {
    if (!picture) return;
    sprite.Height = picture->Height();
    sprite.Width = picture->Width();
}

}  // namespace

void FrmBriefing::Form_Load() {
    Cls();

    PauseTicks = 0;
    ScriptEnded = false;
    FramesLeaving = false;
    ChoosingChar = false;
    SidePanelsEntering = true;
    ChangingChar = false;
    OldCharLeaving = true;
    CurrentChar = 1;

    // Everything starts outside the drawing area and slides in later.
    Sprite& title = Panel[1];
    title.X = 0;
    SizeFrom(title, imgBG[1]);
    // The title is lifted by its own height from whatever Y it already holds, not from 0.
    title.Y = title.Y - title.Height;
    title.FrameX = title.FrameY = 0;

    Sprite& prevNext = Panel[2];
    SizeFrom(prevNext, imgBG[3]);
    prevNext.X = 0 - prevNext.Width;
    // Panel[1] must be sized first: the Prev/Next panel starts below the bottom edge by the
    // title's height.
    prevNext.Y = ScaleHeight() + Panel[1].Height;
    prevNext.FrameX = prevNext.FrameY = 0;

    Sprite& stats = Panel[3];
    SizeFrom(stats, imgStats[0]);
    stats.X = 0 - stats.Width;
    stats.Y = 120;
    stats.FrameX = stats.FrameY = 0;

    Sprite& character = Panel[4];
    SizeFrom(character, char_[0]);
    character.X = ScaleWidth();
    character.Y = 85;
    character.FrameX = character.FrameY = 0;

    for (int i = 1; i <= 4; ++i) {
        PortraitBox[i].FrameX = PortraitBox[i].FrameY = 0;
        // Every portrait box takes the size of face 0, whichever face is drawn into it later.
        SizeFrom(PortraitBox[i], imgPic[0]);
        SizeFrom(FrameBox[i], imgBG[7]);
        FrameBox[i].FrameX = FrameBox[i].FrameY = 0;
    }
    FrameBox[1].X = -325;
    FrameBox[1].Y = 100;
    // Move adds 8.25 and rounds, so each step is 8 pixels: frame 2 goes from -525 to 3 in 66
    // moves, which ends the intro.
    FrameBox[2].X = -525;
    FrameBox[2].Y = 250;
    FrameBox[3].X = ScaleWidth() + 125;
    FrameBox[3].Y = 100;
    FrameBox[4].X = ScaleWidth() + 325;
    FrameBox[4].Y = 250;

    const std::string path = ScriptPath();
    LevelName = ReadINI(script::kBriefingSection, script::kNameKey, path);
    PlayWave("electronicdoor");
    IntroRunning = true;
    Refresh();
    CommandIndex = 0;
}

void FrmBriefing::cmdPlay_Click() {
    forms.Hide(FormId::frmBriefing);
    forms.Show(FormId::frmsprite);
}

void FrmBriefing::Form_Unload(std::int16_t&) { forms.EndProgram(); }

void FrmBriefing::SetTextFont(const std::string& Name, const std::int16_t& Size, const bool& Bold, const bool& Italic,
                              const bool& Underline, const std::int32_t& Color) {
    Font.bold = Bold;
    FontItalic = Italic;
    Font.face = Name;
    Font.points = Size;
    FontUnderline = Underline;
    ForeColor = Color;
}

void FrmBriefing::TextOut(int x, int y, const std::string& text) {
    // The colour value keeps red in its lowest byte; the surface wants 0xFFRRGGBB.
    const auto c = static_cast<std::uint32_t>(ForeColor);
    // The red and blue bytes are swapped and alpha is forced: 0x000000FF (red) becomes 0xFFFF0000.
    const std::uint32_t rgb = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    platform::TextOutA(screen, x, y, text, Font, rgb);
}

}  // namespace briefing
