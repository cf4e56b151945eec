// The road of one enemy through the real program, driven with real X events:
// F12 opens the level editor, the author names the level "LEVEL101" and
// places enemies with the mouse, File > Save adds the general keys, closing
// the options window ends the program, and the next start plays the enemy.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>

#include "game/SpriteStore.h"

namespace {

QString Tool(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

bool WaitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        Pause(50);
    }
    return true;
}

// Visible windows whose title is exactly title.
QStringList Windows(const QString& title) {
    const QString found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
    return found.isEmpty() ? QStringList{} : found.split('\n');
}

// The program in a folder of its own; the folder outlives one run, so a
// second run plays what the first one wrote.
class Program {
public:
    explicit Program(const QString& folder) {
        const QString exe = qEnvironmentVariable("ZENTROB_EXE");
        const QString copy = QDir(folder).filePath("zentrob");
        if (exe.isEmpty()) return;
        if (!QFile::exists(copy)) {
            QFile::copy(exe, copy);
            QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        }
        process_.setWorkingDirectory(folder);
        process_.start(copy, {});
        process_.waitForStarted();
        WaitFor([this] { return !Windows("Zentrob").isEmpty(); }, 20000);
        game_ = Windows("Zentrob").value(0);
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool Started() const { return !game_.isEmpty(); }
    const QString& Game() const { return game_; }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
    QString game_;
};

void Key(const QString& keys) { Tool("xdotool", {"key", "--delay", "60", keys}); }
void Activate(const QString& window) { Tool("xdotool", {"windowactivate", "--sync", window}); }
void ClickAt(const QString& window, int x, int y) {
    Tool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
}

QImage Grab(const QString& window) {
    return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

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
        Program program(dir.path());
        ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
        Activate(program.Game());
        Key("F12");

        // The options window comes first, then the name prompt in front of
        // it; the editor window itself only once the prompt is answered.
        ASSERT_TRUE(WaitFor([] { return !Windows("Options Window").isEmpty(); }, 10000));
        ASSERT_TRUE(WaitFor([] { return Windows("Zentrob").size() == 2; }, 10000)) << "no name prompt";
        EXPECT_TRUE(Windows("Zentrob Editor").isEmpty());
        Tool("xdotool", {"type", "--delay", "40", "LEVEL101"});
        Key("Return");
        ASSERT_TRUE(WaitFor([] { return !Windows("Zentrob Editor").isEmpty(); }, 10000));
        const QString editor = Windows("Zentrob Editor").value(0);
        const QString options = Windows("Options Window").value(0);
        EXPECT_EQ(Windows("Zentrob"), QStringList{program.Game()}) << "the game window stays";
        ASSERT_TRUE(WaitFor([&] { return Value(level, "E55", "T") == "N"; }, 5000));

        // The first enemy goes into entry E0, which the game never plays; the
        // second into E1.
        ClickAt(editor, 400, 200);
        ClickAt(editor, 10, 150);
        ASSERT_TRUE(WaitFor([&] { return Value(level, "E1", "T") == "0"; }, 5000));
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
        ASSERT_TRUE(WaitFor([&] { return Value(level, "GEN", "NEXT") != "<missing>"; }, 5000)) << "File > Save";
        EXPECT_EQ(Value(level, "GEN", "BOSS"), "0");
        EXPECT_EQ(Value(level, "GEN", "MAX"), "1000");
        EXPECT_EQ(Value(level, "GEN", "THEME"), "Select..");

        Tool("wmctrl", {"-i", "-c", options});
        ASSERT_TRUE(program.Process().waitForFinished(5000)) << "closing the options window did not end the program";
        EXPECT_EQ(program.Process().exitCode(), 0);
    }
    {
        Program program(dir.path());
        ASSERT_TRUE(program.Started());
        Activate(program.Game());
        Key("shift+F1");
        Key("shift+F1");
        // Entry E1 waits at 10 x 1 + 750 and comes on screen within a few
        // frames, 150 pixels from the top, then travels left.
        std::optional<int> first;
        ASSERT_TRUE(WaitFor([&] { return (first = FindPillarX(Grab(program.Game()), 150)).has_value(); }, 4000))
            << "the placed enemy never came on screen";
        EXPECT_LT(*first, 750);
        std::optional<int> later;
        ASSERT_TRUE(WaitFor([&] {
            later = FindPillarX(Grab(program.Game()), 150);
            return later && *later < *first;
        }, 3000)) << "the enemy does not travel";
        Tool("wmctrl", {"-i", "-c", program.Game()});
        EXPECT_TRUE(program.Process().waitForFinished(5000));
    }
}

}  // namespace
