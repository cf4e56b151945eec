// Start-up: the game state reset and the level read into the enemy table.
#include <optional>

#include "common/Convert.h"
#include "common/LevelFile.h"
#include "game/FrmSprite.h"
#include "game/GameWindowDesign.h"
#include "platform/AppFolder.h"

namespace game {

// Each designed label's caption is copied in: an entry with a negative index goes to the power-up
// label, any other to lblgen at that index. The power-up label then starts hidden.
FrmSprite::FrmSprite(const SpriteStore& store, GameHost& gameHost) : frmimages(store), host(gameHost) {
    for (const LabelDesign& d : kGameLabels) {
        Label& label = d.index < 0 ? lblpowerup : lblgen[d.index];
        label.Caption = d.caption;
    }
    lblpowerup.Visible = false;
    imgfore[0] = store.Take("frmsprite", "imgfore", 0);
    imgfore[1] = store.Take("frmsprite", "imgfore", 1);
    imgenemy0 = store.Take("frmsprite", "imgenemy", 0);
    imgmask0 = store.Take("frmsprite", "imgmask", 0);
}

// The same level file in the application's folder is read whatever is being played, by both
// Form_Load and BossFrame.
std::string FrmSprite::LevelPath() const { return platform::AppPath() + "\\" + "LEVEL101" + ".ini"; }

void FrmSprite::Cls() {
    screen.Fill(kBackColour);
    Invalidated = true;
}

// Invalidated asks the window to repaint, as Cls does.
void FrmSprite::ClsBelow(int top) {
    screen.FillRows(top, ScaleHeight(), kBackColour);
    Invalidated = true;
}

void FrmSprite::Form_Load() {
    // Every statement that fails is skipped; its target keeps its value.
    ExplosionB.Active = false;
    ExplosionA.Active = false;
    BoostEnergy = 100;
    HitPoints = 100;
    SpecialsLeft = 3;
    CloakEnergy = 25;
    BobUp = BobDown = SpecialActive = BulletActive = false;
    PlayToggle = true;
    MoveLeft = MoveRight = Jumping = false;
    Running = true;
    Rising = false;

    const std::string path = LevelPath();
    BossLevel = ReadINI("GEN", "BOSS", path);
    Floating = Falling = false;
    FrameInterval = 50;

    // The three integers outlive each entry: a text that does not convert
    // leaves the previous entry's value.
    std::int16_t x = 0, y = 0, t = 0;
    // Slot i reads section "E" plus i. A slot whose X text is "N" is marked removed, and its Y and
    // T are not used.
    for (int i = 1; i <= kEnemySlots; ++i) {
        const std::string section = "E" + std::to_string(i);
        const std::string xText = ReadINI(section, "X", path);
        const std::string yText = ReadINI(section, "Y", path);
        const std::string tText = ReadINI(section, "T", path);
        Sprite& e = Enemies[i];
        if (xText != "N") {
            if (auto v = conv::ToInt16(xText)) x = *v;
            if (auto v = conv::ToInt16(yText)) y = *v;
            if (auto v = conv::ToInt16(tText)) t = *v;
            // Example: x = 20 gives 200, plus a ScaleWidth of 750 gives X = 950, so the enemy
            // waits off the right edge and MEnemy brings it in by 2.5 per frame. If x = 4000, the
            // product 40000 is out of range and X keeps its old value.
            const int product = 10 * x;  // a 16-bit product: it fails when it overflows
            if (product >= -32768 && product <= 32767) e.X = product + ScaleWidth();
            e.Y = y;
            e.EnemyType = t;
            // Only sizes are read here, so start-up does not wait for pictures to be decoded.
            const LazyPicture sheet = frmimages.Take("frmimages", "imgenemy", t);
            if (!sheet.IsNull()) e.Height = sheet.Height();
            // Types 3 and 4 are drawn from a sheet of animation cells, so their width is one cell
            // (226 and 199) rather than the whole sheet.
            if (t == 3)
                e.Width = 226;
            else if (t == 4)
                e.Width = 199;
            else if (!sheet.IsNull())
                e.Width = sheet.Width();
            // Only types 4 and 0 are set airborne here, which lets bullets and meteors reach them.
            // Other types keep whatever Airborne already held.
            if (t == 4 || t == 0) e.Airborne = kTrue;
            e.FrameX = 0;
            e.FrameY = 0;
        } else {
            e.X = kRemoved;
        }
    }

    BossTotalText = ReadINI("GEN", "BOSSTOTAL", path);
    if (auto v = conv::ToInt16(BossTotalText)) BossTotal = *v;
    BossStep = 0;

    TankHeight = 98;
    TankWidth = 188;
    TankX = 0;
    TankFrameX = 0;
    TankFrameY = 0;

    // The background's height is the ground line for bombs, the flyer and the tank. Example: a
    // height of 480 puts TankY at 382.
    if (const LazyPicture back = frmimages.Take("frmimages", "imgback", 0); !back.IsNull()) {
        imgenemy0 = back;
        BackHeight = back.Height();
        BackWidth = back.Width();
    }
    BackScroll = 0;
    TankY = BackHeight - TankHeight;
    ForeHeight = imgfore[0].Height();
    ForeWidth = imgfore[0].Width();
    ForeScroll = 0;
    TankTick = 0;
    // TheLoop has an empty body, so start-up goes straight on.
    TheLoop();

    if (const LazyPicture bullet = frmimages.Take("frmimages", "imgbullet", 0); !bullet.IsNull())
        BulletHeight = bullet.Height();
    if (const LazyPicture mask = frmimages.Take("frmimages", "imgbullet", 1); !mask.IsNull())
        BulletWidth = mask.Width();
    BulletX = 0;
    BulletY = 0;
    BulletSprite.FrameX = 0;
    BulletSprite.FrameY = 0;

    if (const LazyPicture frame = frmimages.Take("frmimages", "Explo", 0); !frame.IsNull()) {
        ExplosionA.Height = frame.Height();
        ExplosionA.Width = frame.Width();
    }
    ExplosionA.FrameX = ExplosionA.FrameY = 0;
    ExplosionA.Tick() = 0;
    // Frame 34 sets the large explosion's size, and frame 0 set the small one's.
    if (const LazyPicture frame = frmimages.Take("frmimages", "Explo", 34); !frame.IsNull()) {
        ExplosionB.Height = frame.Height();
        ExplosionB.Width = frame.Width();
    }
    ExplosionB.FrameX = ExplosionB.FrameY = 0;
    ExplosionB.Tick() = 0;
}

}  // namespace game
