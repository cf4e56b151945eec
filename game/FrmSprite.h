#pragma once
// The game window's state and game logic: plain state, drawn onto a raster
// surface; the Qt window around it only forwards events and shows the surface.
#include <array>
#include <cstdint>
#include <string>

#include "common/Sprite.h"
#include "game/GameHost.h"
#include "game/SpriteStore.h"
#include "platform/Surface.h"

namespace game {

// A label of the heads-up display; the window shows Caption and Visible.
struct Label {
    std::string Caption;
    bool Visible = true;
};

// An explosion slot: one record, its animation tick kept in EnemyType.
struct ExplosionRecord : Sprite {
    bool Active = false;
    std::int32_t& Tick() { return EnemyType; }
    std::int32_t Tick() const { return EnemyType; }
};

class FrmSprite {
public:
    static constexpr int kScaleWidth = 750;
    static constexpr int kScaleHeight = 480;
    static constexpr std::uint32_t kBackColour = 0xFFF0F0F0u;  // the window's default background colour
    static constexpr int kEnemySlots = 55;
    static constexpr std::int32_t kRemoved = 9999;

    FrmSprite(const SpriteStore& frmimages, GameHost& host);
    FrmSprite(const FrmSprite&) = delete;  // the field names below are references into this object
    FrmSprite& operator=(const FrmSprite&) = delete;

    // ---- events ----
    void Form_Load();
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void Form_KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void timeen_Timer();
    void timescroll_Timer();
    void timetick_Timer();

    // ---- methods ----
    void DrawEnemies(std::int16_t i);
    void DrawBG();
    void DrawTank();
    void GameLoop();
    void MEnemy();
    void CheckDir();
    void TheLoop() {}
    void DrawBullet();
    void DrawMeteor(std::int16_t cur);
    void DrawExplode();
    void BossLoop();

    // One frame of each loop, without the pacing; the loops call these.
    void GameFrame();
    void BossFrame();

    // ---- the window ----
    int ScaleWidth() const { return screen.Width(); }
    int ScaleHeight() const { return screen.Height(); }
    void Cls();  // clears to the background colour and invalidates the window

    platform::Surface screen{kScaleWidth, kScaleHeight, kBackColour};
    bool Invalidated = false;   // set by Cls, cleared by the window when it repaints
    std::array<Label, 11> lblgen;
    Label lblpowerup;
    bool TimerEnabled_timetick = false;
    bool TimerEnabled_timeen = false;
    bool TimerEnabled_timescroll = false;
    // The game window's own hidden picture boxes, decoded when first drawn.
    LazyPicture imgfore[2];
    LazyPicture imgenemy0;  // receives the background picture at start-up
    LazyPicture imgmask0;

    // ---- state ----
    std::array<Sprite, kEnemySlots + 1> Enemies{};  // 1 to 55; 0 unused
    std::array<Sprite, 6> Meteors{};                 // 1 to 5; 0 unused

    Sprite TankSprite{};
    Sprite ForeSprite{};
    Sprite BackSprite{};
    Sprite BulletSprite{};
    ExplosionRecord ExplosionA{};
    ExplosionRecord ExplosionB{};

    // Field names used throughout the game logic.
    std::int16_t& TankFrameX = TankSprite.FrameX;
    std::int16_t& TankFrameY = TankSprite.FrameY;
    std::int32_t& TankX = TankSprite.X;
    std::int32_t& TankY = TankSprite.Y;
    std::int32_t& TankHeight = TankSprite.Height;
    std::int32_t& TankWidth = TankSprite.Width;
    std::int32_t& ForeScroll = ForeSprite.X;
    std::int32_t& ForeHeight = ForeSprite.Height;
    std::int32_t& ForeWidth = ForeSprite.Width;
    std::int32_t& BackScroll = BackSprite.X;
    std::int32_t& BackHeight = BackSprite.Height;
    std::int32_t& BackWidth = BackSprite.Width;
    std::int32_t& BulletX = BulletSprite.X;
    std::int32_t& BulletY = BulletSprite.Y;
    std::int32_t& BulletHeight = BulletSprite.Height;
    std::int32_t& BulletWidth = BulletSprite.Width;

    bool Running = false;
    bool PlayToggle = false;
    std::int32_t FrameInterval = 0;
    std::uint32_t LastTick = 0;
    std::int32_t NowTick = 0;
    std::int16_t FrameCount = 0;
    std::int32_t HitPoints = 0;
    double BoostEnergy = 0;
    bool Boosting = false;
    double CloakEnergy = 0;
    std::int32_t CloakRow = 0;
    bool MoveLeft = false;
    bool MoveRight = false;
    bool Jumping = false;
    bool Rising = false;
    bool Floating = false;
    bool Falling = false;
    bool BobUp = false;
    bool BobDown = false;
    std::int16_t TankTick = 0;
    bool BulletActive = false;
    std::int16_t SpecialsLeft = 0;
    std::uint8_t SpecialType = 0;
    bool SpecialActive = false;
    bool CarrierPaused = false;
    std::int32_t CarrierTick = 0;
    std::string BossLevel;
    std::string BossTotalText;
    std::int16_t BossTotal = 0;
    std::int16_t BossStep = 0;
    std::string BossCommandText;
    std::int16_t BossCommand = 0;

    // True while GameLoop or BossLoop runs; a second start returns at once
    // instead of nesting a loop inside the running one.
    bool LoopRunning = false;

    const SpriteStore& frmimages;
    GameHost& host;

private:
    std::string LevelPath() const;
    // How many rows from the top the next DrawBG overwrites whole, so that a
    // frame need not clear them first (0 where it would leave any pixel).
    int BackgroundRowsCovered() const;
    // Cls for the rows from top down; the rows above keep their pixels.
    void ClsBelow(int top);
    // Runs frame at the pace of the tick count until the program ends.
    void RunPacedLoop(void (FrmSprite::*frame)());
};

}  // namespace game
