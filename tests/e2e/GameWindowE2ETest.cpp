// The real program on a virtual X server, driven with real X events.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QStringList>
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

// The letters a heads-up label shows, left to right, read from a screenshot:
// each a run of columns holding ink, as text ('#' ink, '.' ground, '|' after
// each column). The label's ground reaches as far right as every pixel of a
// column is either its ground or its ink colour (its glyphs are drawn crisp);
// the scenery begins after it.
QStringList LabelGlyphs(const QImage& shot, const QRect& area) {
    const QRgb ground = shot.pixel(area.topLeft());
    std::optional<QRgb> ink;
    QStringList glyphs;
    QString glyph;
    for (int x = area.left(); x <= area.right(); ++x) {
        QString column;
        bool inked = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb p = shot.pixel(x, y);
            if (p == ground) {
                column += '.';
                continue;
            }
            if (ink && p != *ink) return glyphs;  // the scenery
            ink = p;
            inked = true;
            column += '#';
        }
        if (inked) {
            glyph += column + '|';
        } else if (!glyph.isEmpty()) {
            glyphs << glyph;
            glyph.clear();
        }
    }
    if (!glyph.isEmpty()) glyphs << glyph;
    return glyphs;
}

// The decimal point: ink only in the lower half of the label.
bool IsPoint(const QString& glyph) {
    const qsizetype rows = glyph.indexOf('|');
    for (const QString& column : glyph.split('|', Qt::SkipEmptyParts))
        if (column.indexOf('#') < rows / 2) return false;
    return true;
}

// While the cloak recharges its value passes through whole and fractional
// readings four to a unit; the leading digit must look the same in all of
// them, not squeezed whenever the reading has a fraction.
TEST(GameWindow, TheCloakEnergyShowsItsDigitsAlikeInWholeAndFractionalReadings) {
    Program game({{"LEVEL101.ini", EmptyLevel()}});
    ASSERT_TRUE(game.Started()) << "no window titled Zentrob appeared";
    Activate(game.Game());
    GrabUntilStill(game.Game(), 100, 5000);
    Key("shift+F1 shift+F1");
    Pause(300);
    KeyDown("shift");  // the cloak drains a unit a frame
    Pause(500);
    KeyUp("shift");

    // lblgen(10) stands at (384, 416), 17 high; the widest reading, "24.75",
    // needs about 50 pixels.
    const QRect cloak(384, 416, 60, 17);
    std::vector<QStringList> readings;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        const QStringList glyphs = LabelGlyphs(Grab(game.Game()), cloak);
        if (readings.empty() || glyphs != readings.back()) readings.push_back(glyphs);
        // Full again: 25 stays.
        if (readings.size() > 2 && glyphs.size() == 2 && waited.elapsed() > 6000) break;
        Pause(10);
    }
    ASSERT_GT(readings.size(), 4u) << "the cloak energy did not change";

    // Readings of two digits before the point (or with none): 10 to 25, whose
    // leading digit is a 1 or a 2.
    QSet<QString> leading;
    int fractional = 0;
    for (const QStringList& glyphs : readings) {
        const bool point = glyphs.size() > 2 && IsPoint(glyphs[2]);
        if (glyphs.size() < 2 || IsPoint(glyphs[0]) || IsPoint(glyphs[1]) || (glyphs.size() > 2 && !point))
            continue;
        fractional += point;
        leading.insert(glyphs[0]);
    }
    ASSERT_GT(fractional, 0) << "no fractional reading from 10 to 25 was seen";
    EXPECT_LE(leading.size(), 2) << "the leading 1 or 2 is drawn in " << leading.size() << " ways";
    ASSERT_FALSE(readings.back().isEmpty());
    EXPECT_EQ(readings.back().size(), 2) << "the cloak is not back at 25";

    Close(game.Game());
    ASSERT_TRUE(game.Process().waitForFinished(5000));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
