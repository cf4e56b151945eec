#pragma once
// The briefing window: intro, script player, talk screen and character
// selection. Plain state drawn onto an off-screen copy of the drawing area;
// the Qt shell around it forwards events and shows that copy.
#include <array>
#include <cstdint>
#include <string>

#include "common/Forms.h"
#include "common/Sprite.h"
#include "platform/Controls.h"
#include "platform/Surface.h"
#include "platform/TextOut.h"

namespace briefing {

class FrmBriefing {
public:
    static constexpr int kScaleWidth = 800;
    static constexpr int kScaleHeight = 500;
    static constexpr std::uint32_t kBackColour = 0xFF000000u;  // black
    static constexpr std::uint32_t kFrameMilliseconds = 50;      // a frame runs once more than this has passed

    explicit FrmBriefing(Forms& forms);
    FrmBriefing(const FrmBriefing&) = delete;
    FrmBriefing& operator=(const FrmBriefing&) = delete;

    // ---- events ----
    void Form_Load();
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void cmdPlay_Click();
    void Form_Unload(std::int16_t& Cancel);
    void timeobj_Timer();

    // ---- public methods ----
    void GameLoop();
    void DrawChar();
    void ChangeChar();
    void DrawTalk();

    // ---- private methods (public here so that tests can drive them) ----
    void DrawBriefing();
    void SetTextFont(const std::string& Name, const std::int16_t& Size, const bool& Bold, const bool& Italic,
                     const bool& Underline, const std::int32_t& Color);

    // ---- the window ----
    int ScaleWidth() const { return screen.Width(); }
    int ScaleHeight() const { return screen.Height(); }
    void Cls();      // fills the off-screen copy with the background colour
    void Refresh();  // shows the off-screen copy at once
    // Draws one line of text in the window's font and text colour.
    void TextOut(int x, int y, const std::string& text);

    // The persistent off-screen copy of the drawing area.
    platform::Surface screen{kScaleWidth, kScaleHeight, kBackColour};
    // The window's font and text colour (0x00BBGGRR), set by SetTextFont.
    platform::FontSpec Font{"MS Sans Serif", 8, false};
    bool FontItalic = false;
    bool FontUnderline = false;
    std::int32_t ForeColor = 0;

    platform::CommandButton cmdPlay;  // "Play Level", hidden until the script's end
    platform::Timer timeobj;          // the script player's tick, 25 ms, disabled until the intro ends

    // The designed picture boxes (never shown). A missing index is nullptr.
    std::array<const platform::Surface*, 4> imgPic{};
    std::array<const platform::Surface*, 6> char_{};  // the designed array `char`
    std::array<const platform::Surface*, 6> imgStats{};
    std::array<const platform::Surface*, 15> imgBG{};  // 0 to 9 and 14

    // ---- state ----
    bool IntroRunning = true;
    bool Animating = false;
    std::uint32_t LastTick = 0;  // empty until the first frame: counts as 0
    float TitleSpeed = 0;
    float FrameSpeed = 0;
    std::string LevelName;
    std::string TalkText;
    std::string Objectives;
    std::int16_t CommandIndex = 0;
    std::int32_t PauseTicks = 0;
    std::uint8_t TalkTick = 0;
    std::string PicText;
    std::string PortText;
    std::array<bool, 5> PortraitShown{};             // 1 to 4; 0 unused
    std::array<std::int16_t, 5> PortraitPicture{};   // 1 to 4; 0 unused
    std::array<bool, 5> Talking{};                   // 1 to 4 a slot talks; 0 somebody talks
    std::array<Sprite, 5> PortraitBox{};             // 1 to 4; 0 unused
    std::array<Sprite, 5> FrameBox{};                // 1 to 4; 0 unused
    std::array<Sprite, 6> Panel{};                   // 1 to 5; 0 unused
    bool ChoosingChar = false;
    bool FramesLeaving = false;
    bool SidePanelsEntering = true;
    bool CharAnimating = false;
    bool ChangingChar = false;
    bool OldCharLeaving = true;
    std::uint8_t CurrentChar = 1;
    std::uint8_t PreviousChar = 0;
    bool TimerTickRunning = false;  // a script tick is under way: no tick runs inside another
    // END has run: the script stays stopped until the window is loaded anew,
    // however the monitor frames come back afterwards.
    bool ScriptEnded = false;

    Forms& forms;

    // Fixed top-left corners of the four portrait slots (index 1 to 4).
    static constexpr std::array<int, 5> kSlotX{0, 60, 261, 413, 613};
    static constexpr std::array<int, 5> kSlotY{0, 258, 108, 109, 258};

private:
    std::string ScriptPath() const;
    // One slot's face, drawn opaque (AND then OR of the same picture); a
    // picture number that names no face draws nothing.
    void DrawPortrait(int slot, int picture);
    void DrawObjectives();
    void DrawNameAndMessage();
    void DrawFrame(int j);
};

}  // namespace briefing
