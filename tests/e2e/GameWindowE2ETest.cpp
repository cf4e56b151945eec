// The real program on a virtual X server, driven with real X events.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <optional>

#include "E2ESupport.h"
#include "game/SpriteStore.h"

namespace {

using namespace e2e;

// Where the tank stands on the ground line in a screenshot: the x at which
// every covered pixel of one of its two wheel cells shows the tank picture
// itself (the mask blanks the scene there, the picture is ORed in).
std::optional<int> FindTankX(const QImage& shot) {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    const platform::Surface& picture = *store.tank(2);
    const platform::Surface& mask = *store.tank(1);
    constexpr int kTop = 272;
    for (int x = -16; x <= 400; ++x) {
        for (int cell : {0, 188}) {
            int covered = 0, matching = 0;
            for (int y = 0; y < 98; y += 3) {
                for (int cx = 0; cx < 187; cx += 3) {
                    const int sx = x + cx;
                    if (sx < 0 || sx >= shot.width()) continue;
                    if ((mask.Pixel(cell + cx, y) & 0xFFFFFF) != 0) continue;
                    ++covered;
                    if ((shot.pixel(sx, kTop + y) & 0xFFFFFF) == (picture.Pixel(cell + cx, y) & 0xFFFFFF)) ++matching;
                }
            }
            if (covered > 100 && matching == covered) return x;
        }
    }
    return std::nullopt;
}

TEST(GameWindow, OpensAtItsDesignedSizeAndClosingEndsTheProgram) {
    Program game({{"LEVEL101.ini", EmptyLevel()}});
    ASSERT_TRUE(game.Started()) << "no window titled Zentrob appeared";
    const QString geometry = Geometry(game.Game());
    EXPECT_TRUE(geometry.contains("WIDTH=750")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=480")) << geometry.toStdString();
    Close(game.Game());
    ASSERT_TRUE(game.Process().waitForFinished(5000));
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 0);
}

TEST(GameWindow, TheSecondShiftF1StartsTheGameAndTheArrowMovesTheTank) {
    Program game({{"LEVEL101.ini", EmptyLevel()}});
    ASSERT_TRUE(game.Started()) << "no window titled Zentrob appeared";
    Activate(game.Game());
    // The first paint may still be on its way when the window appears.
    const QImage before = GrabUntilStill(game.Game(), 100, 5000).second;
    Key("shift+F1");  // clears the start toggle: nothing moves yet
    Pause(400);
    EXPECT_EQ(Grab(game.Game()), before);

    Key("shift+F1");  // starts the game loop
    Pause(400);
    const QImage first = Grab(game.Game());
    Pause(300);
    const QImage second = Grab(game.Game());
    EXPECT_NE(first, before);
    EXPECT_NE(first, second) << "the scenery does not scroll";
    const std::optional<int> start = FindTankX(second);
    ASSERT_TRUE(start.has_value()) << "no tank on the ground line";
    EXPECT_EQ(*start, 0);

    KeyDown("Right");
    Pause(1500);
    KeyUp("Right");
    Pause(300);
    const std::optional<int> moved = FindTankX(Grab(game.Game()));
    ASSERT_TRUE(moved.has_value());
    EXPECT_GE(*moved, 160);  // 8 pixels a frame, about 20 frames a second
    EXPECT_LE(*moved, 383);
    const std::optional<int> still = FindTankX(Grab(game.Game()));
    EXPECT_EQ(still, moved) << "the tank goes on moving after the key is released";

    Close(game.Game());
    ASSERT_TRUE(game.Process().waitForFinished(5000)) << "closing the window did not end the running game";
    EXPECT_EQ(game.Process().exitCode(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
