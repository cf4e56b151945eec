// The script player: one briefing command per 25 ms tick of timeobj.
#include <string>

#include "briefing/BriefingScript.h"
#include "briefing/FrmBriefing.h"
#include "common/LevelFile.h"

namespace briefing {

namespace {

using script::CommandType;

constexpr std::int16_t kLastCommandNumber = 32767;
constexpr std::uint8_t kTalkRedrawTick = 3;
constexpr std::uint8_t kTalkTicksPerRedraw = 4;

// Sets a flag for the lifetime of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

void FrmBriefing::timeobj_Timer() {
    // A tick only ever runs to its end before the next: anything that would
    // deliver a tick while one is under way (a loop letting events through)
    // must not start a second player inside the first.
    if (TimerTickRunning) return;
    const FlagScope running(TimerTickRunning);

    const std::string path = script::PlayedFilePath();

    if (PauseTicks > 0) PauseTicks = PauseTicks - 1;
    // The section number is 16-bit: at 32767 the count stands still and that
    // command is played on every tick.
    if (PauseTicks == 0 && CommandIndex < kLastCommandNumber)
        CommandIndex = static_cast<std::int16_t>(CommandIndex + 1);

    // The screen shows the state before this tick's command.
    if (Talking[0]) {
        TalkTick = static_cast<std::uint8_t>(TalkTick + 1);
        if (TalkTick == kTalkRedrawTick) {
            Cls();
            DrawTalk();
            Refresh();
        }
        if (TalkTick == kTalkTicksPerRedraw) TalkTick = 0;
    } else {
        // The briefing screen clears the surface and shows its finished
        // frame itself: doing either again here would only repeat the same
        // work 40 times a second.
        DrawBriefing();
    }

    if (PauseTicks != 0) return;

    const std::string section = script::CommandSection(CommandIndex);
    const auto read = [&](const char* key) { return ReadINI(section, key, path); };
    const auto slotOf = [](const std::string& port) { return script::PortraitSlot(port); };

    switch (static_cast<CommandType>(script::ReadCommandType(path, CommandIndex))) {
        case CommandType::Msg:
            TalkText = read(script::kMsgKey);
            break;
        case CommandType::HideText:
            break;
        case CommandType::Sound:
            PlayWave(read(script::kSndKey));
            break;
        case CommandType::Objectives:
            SetTextFont("Arial", 8, true, false, false, 0);
            Objectives = read(script::kObjKey);
            break;
        case CommandType::Pause:
            // A negative length would leave a count that never reaches 0 and
            // stop the script for good: it pauses not at all instead.
            if (const auto ticks = script::PauseTicks(read(script::kDurKey)); ticks && *ticks >= 0)
                PauseTicks = *ticks;
            break;
        case CommandType::Choose:
            timeobj.Enabled = false;
            Talking[0] = false;
            ChoosingChar = true;
            OldCharLeaving = false;
            FramesLeaving = true;
            Animating = true;
            GameLoop();
            break;
        case CommandType::End:
            TalkText = "-=End of Briefing=-";
            DrawBriefing();
            cmdPlay.Visible = true;
            // The file may hold older sections past END; frames sliding back
            // in later must not start the script again (DrawBriefing).
            ScriptEnded = true;
            timeobj.Enabled = false;
            break;
        case CommandType::ShowPicture:
            PortText = read(script::kPortKey);
            PicText = read(script::kPicKey);
            if (const auto p = slotOf(PortText)) {
                PortraitShown[*p] = true;
                if (const auto picture = script::ToInt16(PicText)) PortraitPicture[*p] = *picture;
            }
            break;
        case CommandType::HidePicture:
            PortText = read(script::kPortKey);
            if (const auto p = slotOf(PortText)) PortraitShown[*p] = false;
            break;
        case CommandType::StartTalking:
            PortText = read(script::kPortKey);
            Talking[0] = true;
            if (const auto p = slotOf(PortText)) Talking[*p] = true;
            break;
        case CommandType::StopTalking:
            PortText = read(script::kPortKey);
            if (const auto p = slotOf(PortText)) Talking[*p] = false;
            if (!Talking[1] && !Talking[2] && !Talking[3] && !Talking[4]) Talking[0] = false;
            break;
        default:
            // Type 9 and every number outside the table: nothing.
            break;
    }
}

}  // namespace briefing
