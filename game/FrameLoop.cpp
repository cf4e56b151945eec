// The two frame loops: the paced game loop and the boss loop.
#include "common/Convert.h"
#include "common/LevelFile.h"
#include "game/FrmSprite.h"
#include "platform/AppFolder.h"
#include "platform/Prompts.h"
#include "platform/Ticks.h"

namespace game {

void FrmSprite::RunPacedLoop(void (FrmSprite::*frame)()) {
    // A loop asked for while one runs would only nest a second loop inside
    // the first one's event handling, at the same pace over the same state:
    // the running loop simply goes on.
    if (LoopRunning) return;
    LoopRunning = true;
    for (;;) {
        if (!Running || host.ProgramEnding()) break;
        const std::uint32_t now = platform::GetTickCount();
        NowTick = static_cast<std::int32_t>(now);
        // Unsigned 32-bit difference: pacing goes on across 2^31 and the wrap.
        const std::uint32_t elapsed = now - LastTick;
        const auto interval = static_cast<std::uint32_t>(FrameInterval);
        if (elapsed > interval) {
            (this->*frame)();
        } else {
            // Nothing to do until the first tick past the interval; wait for
            // it without using the processor. Events stay queued until the
            // frame has run, as they always have.
            host.Sleep(interval - elapsed + 1);
        }
    }
    LoopRunning = false;
}

void FrmSprite::GameLoop() { RunPacedLoop(&FrmSprite::GameFrame); }

void FrmSprite::BossLoop() { RunPacedLoop(&FrmSprite::BossFrame); }

void FrmSprite::GameFrame() {
    if (TimerEnabled_timetick) ++FrameCount;
    LastTick = platform::GetTickCount();
    // The background is copied over the top rows next: clearing them first
    // would change no pixel.
    ClsBelow(BackgroundRowsCovered());
    DrawBG();
    CheckDir();
    MEnemy();
    if (ExplosionA.Active) {
        ExplosionA.Tick() += 2;
        DrawExplode();
        if (ExplosionA.Tick() == 30) ExplosionA.Tick() = 0;
        if (ExplosionA.Tick() == 12) ExplosionA.Active = false;
    }
    if (ExplosionB.Active) {
        ExplosionB.Tick() += 2;
        DrawExplode();
        if (ExplosionB.Tick() == 60) ExplosionB.Active = false;
    }
    lblgen[5].Caption = conv::ToText(static_cast<long long>(HitPoints));
    lblgen[6].Caption = conv::ToText(static_cast<long long>(SpecialsLeft));
    lblgen[8].Caption = conv::ToText(BoostEnergy);
    DrawTank();
    host.DoEvents();
}

void FrmSprite::BossFrame() {
    // Every statement that fails is skipped; its target keeps its value.
    LastTick = platform::GetTickCount();
    Cls();
    if (BossStep < 32767) ++BossStep;
    BossCommandText = ReadINI("BOSS" + std::to_string(BossStep), "T", LevelPath());
    if (auto command = conv::ToInt16(BossCommandText)) BossCommand = *command;
    if (BossStep == BossTotal) BossStep = 0;
    host.DoEvents();
}

// The designed timers are disabled and nothing enables them; their handlers
// are kept as designed.
void FrmSprite::timeen_Timer() {
    Cls();
    DrawBG();
    CheckDir();
    MEnemy();
    DrawTank();
}

void FrmSprite::timescroll_Timer() {
    for (int i = 1; i <= kEnemySlots; ++i) {
        Sprite& e = Enemies[i];
        if (e.X != kRemoved && e.X >= ScaleWidth()) e.X -= 1;
    }
}

void FrmSprite::timetick_Timer() {
    TimerEnabled_timetick = false;
    platform::CurrentPrompts().MsgBox(std::to_string(FrameCount));
}

}  // namespace game
