// The real program on a virtual X server, driven with real X events.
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
#include <optional>

#include "game/SpriteStore.h"

namespace {

// Runs a helper command and returns its standard output, trimmed.
QString RunTool(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// The program, copied into a folder of its own with a level of our choosing.
class RunningGame {
public:
    explicit RunningGame(const QByteArray& level) {
        const QString exe = qEnvironmentVariable("ZENTROB_EXE");
        if (exe.isEmpty() || !dir_.isValid()) return;
        const QString copy = dir_.filePath("zentrob");
        QFile::copy(exe, copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        QFile file(dir_.filePath("LEVEL101.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(level);
        file.close();
        process_.setWorkingDirectory(dir_.path());
        process_.start(copy, {});
        process_.waitForStarted();
        const QString found =
            RunTool("timeout", {"20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zentrob$"}, 25000);
        window_ = found.split('\n').value(0);
    }
    ~RunningGame() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool Started() const { return !window_.isEmpty(); }
    const QString& Window() const { return window_; }
    QProcess& Process() { return process_; }

    void Key(const QString& keys) { RunTool("xdotool", {"key", "--delay", "60", keys}); }
    void KeyDown(const QString& key) { RunTool("xdotool", {"keydown", key}); }
    void KeyUp(const QString& key) { RunTool("xdotool", {"keyup", key}); }
    void Activate() { RunTool("xdotool", {"windowactivate", "--sync", window_}); }
    void Close() { RunTool("wmctrl", {"-i", "-c", window_}); }

    QImage Grab() const {
        return QGuiApplication::primaryScreen()->grabWindow(window_.toULongLong()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString window_;
};

QByteArray EmptyLevel() {
    QByteArray level = "[GEN]\r\nBOSS=0\r\n";
    for (int i = 0; i <= 55; ++i) level += "[E" + QByteArray::number(i) + "]\r\nX=N\r\n";
    return level;
}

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

bool WaitForExit(QProcess& process, int ms) { return process.waitForFinished(ms); }

TEST(GameWindow, OpensAtItsDesignedSizeAndClosingEndsTheProgram) {
    RunningGame game(EmptyLevel());
    ASSERT_TRUE(game.Started()) << "no window titled Zentrob appeared";
    const QString geometry = RunTool("xdotool", {"getwindowgeometry", "--shell", game.Window()});
    EXPECT_TRUE(geometry.contains("WIDTH=750")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=480")) << geometry.toStdString();
    game.Close();
    ASSERT_TRUE(WaitForExit(game.Process(), 5000));
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 0);
}

TEST(GameWindow, TheSecondShiftF1StartsTheGameAndTheArrowMovesTheTank) {
    RunningGame game(EmptyLevel());
    ASSERT_TRUE(game.Started()) << "no window titled Zentrob appeared";
    game.Activate();
    const QImage before = game.Grab();
    game.Key("shift+F1");  // clears the start toggle: nothing moves yet
    Pause(400);
    EXPECT_EQ(game.Grab(), before);

    game.Key("shift+F1");  // starts the game loop
    Pause(400);
    const QImage first = game.Grab();
    Pause(300);
    const QImage second = game.Grab();
    EXPECT_NE(first, before);
    EXPECT_NE(first, second) << "the scenery does not scroll";
    const std::optional<int> start = FindTankX(second);
    ASSERT_TRUE(start.has_value()) << "no tank on the ground line";
    EXPECT_EQ(*start, 0);

    game.KeyDown("Right");
    Pause(1500);
    game.KeyUp("Right");
    Pause(300);
    const std::optional<int> moved = FindTankX(game.Grab());
    ASSERT_TRUE(moved.has_value());
    EXPECT_GE(*moved, 160);  // 8 pixels a frame, about 20 frames a second
    EXPECT_LE(*moved, 383);
    const std::optional<int> still = FindTankX(game.Grab());
    EXPECT_EQ(still, moved) << "the tank goes on moving after the key is released";

    game.Close();
    ASSERT_TRUE(WaitForExit(game.Process(), 5000)) << "closing the window did not end the running game";
    EXPECT_EQ(game.Process().exitCode(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
