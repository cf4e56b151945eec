// The road of one enemy through the real program, driven with real X events:
// F12 opens the level editor, the author names the level "LEVEL101" and
// places enemies with the mouse, File > Save adds the general keys, closing
// the options window ends the program, and the next start plays the enemy.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "E2ESupport.h"
#include "game/SpriteStore.h"

namespace {

using namespace e2e;

// Where the stone pillar is drawn with its top at row top: the x at which
// every pixel its mask blanks shows the pillar's own picture.
std::optional<int> FindPillarX(const QImage& shot, int top) {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    const platform::Surface& picture = *store.imgenemy(0);
    const platform::Surface& mask = *store.imgmask(0);
    for (int x = 0; x + picture.Width() <= shot.width(); ++x) {
        int covered = 0, matching = 0;
        for (int y = 0; y < picture.Height(); y += 2) {
            for (int cx = 0; cx < picture.Width(); cx += 2) {
                if ((mask.Pixel(cx, y) & 0xFFFFFF) != 0) continue;
                ++covered;
                if ((shot.pixel(x + cx, top + y) & 0xFFFFFF) == (picture.Pixel(cx, y) & 0xFFFFFF)) ++matching;
                else break;
            }
            if (matching != covered) break;
        }
        if (covered > 200 && matching == covered) return x;
    }
    return std::nullopt;
}

QString Value(const QString& file, const QString& section, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return "<no file>";
    QString current;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('[')) current = line.mid(1, line.indexOf(']') - 1);
        else if (current == section && line.startsWith(key + "=")) return line.mid(key.size() + 1);
    }
    return "<missing>";
}

TEST(LevelEditor, TheRoadOfOneEnemy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString level = dir.filePath("LEVEL101.ini");
    {
        Program program(KeptFolder{dir.path()});
        ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
        Activate(program.Game());
        Key("F12");

        // The options window comes first, then the name prompt in front of
        // it; the editor window itself only once the prompt is answered.
        ASSERT_TRUE(WaitUntil([] { return !Windows("Options Window").isEmpty(); }, 10000));
        ASSERT_TRUE(WaitUntil([] { return Windows("Zentrob").size() == 2; }, 10000)) << "no name prompt";
        EXPECT_TRUE(Windows("Zentrob Editor").isEmpty());
        Type("LEVEL101");
        Key("Return");
        ASSERT_TRUE(WaitUntil([] { return !Windows("Zentrob Editor").isEmpty(); }, 10000));
        const QString editor = Windows("Zentrob Editor").value(0);
        const QString options = Windows("Options Window").value(0);
        EXPECT_EQ(Windows("Zentrob"), QStringList{program.Game()}) << "the game window stays";
        ASSERT_TRUE(WaitUntil([&] { return Value(level, "E55", "T") == "N"; }, 5000));

        // The first enemy goes into entry E0, which the game never plays; the
        // second into E1.
        Click(editor, 400, 200);
        Click(editor, 10, 150);
        ASSERT_TRUE(WaitUntil([&] { return Value(level, "E1", "T") == "0"; }, 5000));
        EXPECT_EQ(Value(level, "E0", "X"), "40");
        EXPECT_EQ(Value(level, "E0", "Y"), "200");
        EXPECT_EQ(Value(level, "E1", "X"), "1");
        EXPECT_EQ(Value(level, "E1", "Y"), "150");
        EXPECT_EQ(Value(level, "E2", "X"), "N");
        EXPECT_EQ(Value(level, "GEN", "BOSS"), "<missing>");

        Activate(options);
        Key("alt+f");
        Pause(300);
        Key("s");
        ASSERT_TRUE(WaitUntil([&] { return Value(level, "GEN", "NEXT") != "<missing>"; }, 5000)) << "File > Save";
        EXPECT_EQ(Value(level, "GEN", "BOSS"), "0");
        EXPECT_EQ(Value(level, "GEN", "MAX"), "1000");
        EXPECT_EQ(Value(level, "GEN", "THEME"), "Select..");

        Close(options);
        ASSERT_TRUE(program.Process().waitForFinished(5000)) << "closing the options window did not end the program";
        EXPECT_EQ(program.Process().exitCode(), 0);
    }
    {
        Program program(KeptFolder{dir.path()});
        ASSERT_TRUE(program.Started());
        Activate(program.Game());
        Key("shift+F1");
        Key("shift+F1");
        // Entry E1 waits at 10 x 1 + 750 and comes on screen within a few
        // frames, 150 pixels from the top, then travels left.
        std::optional<int> first;
        ASSERT_TRUE(WaitUntil([&] { return (first = FindPillarX(Grab(program.Game()), 150)).has_value(); }, 4000))
            << "the placed enemy never came on screen";
        EXPECT_LT(*first, 750);
        std::optional<int> later;
        ASSERT_TRUE(WaitUntil([&] {
            later = FindPillarX(Grab(program.Game()), 150);
            return later && *later < *first;
        }, 3000)) << "the enemy does not travel";
        Close(program.Game());
        EXPECT_TRUE(program.Process().waitForFinished(5000));
    }
}

}  // namespace
