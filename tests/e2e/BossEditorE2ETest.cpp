// The boss editor in the real program on a virtual X server: reached from the
// options window's Level menu, driven with real X mouse and key events.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

QString Tool(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first visible window whose title is exactly title, waiting up to
// seconds for it; empty when none appeared.
QString WaitForWindow(const QString& title, int seconds = 15) {
    const QString found = Tool("timeout", {QString::number(seconds), "xdotool", "search", "--sync", "--onlyvisible",
                                           "--name", "^" + title + "$"},
                               (seconds + 5) * 1000);
    return found.split('\n').value(0);
}

bool WindowGone(const QString& title, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).isEmpty()) return true;
        QThread::msleep(50);
    }
    return false;
}

// The program in a folder of its own, started with an empty level.
class Program {
public:
    Program() {
        const QString exe = qEnvironmentVariable("ZENTROB_EXE");
        if (exe.isEmpty() || !dir_.isValid()) return;
        const QString copy = dir_.filePath("zentrob");
        QFile::copy(exe, copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        QFile level(dir_.filePath("LEVEL101.ini"));
        level.open(QIODevice::WriteOnly);
        level.write("[GEN]\r\nBOSS=0\r\n");
        level.close();
        process_.setWorkingDirectory(dir_.path());
        process_.start(copy, {});
        process_.waitForStarted();
        game_ = WaitForWindow("Zentrob");
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    const QString& Game() const { return game_; }
    bool Running() const { return process_.state() == QProcess::Running; }

    void Key(const QString& window, const QString& keys) {
        Tool("xdotool", {"windowactivate", "--sync", window});
        Tool("xdotool", {"key", "--delay", "80", keys});
    }
    // Types into the input box that opens over the program's windows: waits
    // until a window other than those has the keyboard, then types.
    void AnswerPrompt(const QStringList& windows, const QString& text) {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const QString active = Tool("xdotool", {"getactivewindow"});
            if ((!active.isEmpty() && !windows.contains(active)) || timer.elapsed() > 5000) break;
            QThread::msleep(50);
        }
        QThread::msleep(200);
        Tool("xdotool", {"type", "--delay", "60", text});
        Tool("xdotool", {"key", "Return"});
    }
    void Click(const QString& window, int x, int y) {
        Tool("xdotool", {"windowactivate", "--sync", window});
        // No --sync: the pointer may already stand there.
        Tool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y)});
        QThread::msleep(100);
        Tool("xdotool", {"click", "1"});
    }
    void Close(const QString& window) { Tool("wmctrl", {"-i", "-c", window}); }

    QByteArray File(const QString& name) const {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Waits until the file holds text.
    bool WaitForText(const QString& name, const QByteArray& text, int ms = 8000) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            if (File(name).contains(text)) return true;
            QThread::msleep(50);
        }
        return false;
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString game_;
};

TEST(BossEditorWindow, OpensFromTheLevelMenuAndACommandAnsweredByKeyWritesItsSection) {
    Program program;
    ASSERT_FALSE(program.Game().isEmpty()) << "no window titled Zentrob appeared";

    // F12 opens the level editor, which asks for the level's name first.
    program.Key(program.Game(), "F12");
    const QString options = WaitForWindow("Options Window");
    ASSERT_FALSE(options.isEmpty()) << "F12 showed no options window";
    program.AnswerPrompt({program.Game(), options}, "bossrun");
    ASSERT_TRUE(program.WaitForText("bossrun.ini", "[E55]")) << "the name prompt was not answered";

    // Level > Boss Editor.
    program.Key(options, "alt+l");
    program.Key(options, "b");
    const QString boss = WaitForWindow("Boss Editor");
    ASSERT_FALSE(boss.isEmpty()) << "Level > Boss Editor showed no boss editor";
    const QString geometry = Tool("xdotool", {"getwindowgeometry", "--shell", boss});
    EXPECT_TRUE(geometry.contains("WIDTH=586")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=506")) << geometry.toStdString();

    // "Move Left" (232, 8, 105 x 25), answered 5 with real keys.
    program.Click(boss, 232 + 50, 8 + 12);
    program.AnswerPrompt({program.Game(), options, boss}, "5");
    ASSERT_TRUE(program.WaitForText("bossrun.ini", "[BOSS1]\r\nT=1\r\nSPEED=5\r\n")) << program.File("bossrun.ini").toStdString();

    // "Save" (8, 456, 89 x 25) counts the one command.
    program.Click(boss, 8 + 40, 456 + 12);
    EXPECT_TRUE(program.WaitForText("bossrun.ini", "BOSSTOTAL=1\r\n"));

    // Its close box closes it alone; opened again it starts with an empty
    // list, so Save then counts nothing, and the written section stays.
    program.Close(boss);
    ASSERT_TRUE(WindowGone("Boss Editor", 5000)) << "the boss editor did not close";
    QThread::msleep(300);
    EXPECT_TRUE(program.Running()) << "closing the boss editor ended the program";
    EXPECT_FALSE(Tool("xdotool", {"search", "--onlyvisible", "--name", "^Options Window$"}).isEmpty());

    program.Key(options, "alt+l");
    program.Key(options, "b");
    const QString again = WaitForWindow("Boss Editor");
    ASSERT_FALSE(again.isEmpty()) << "the boss editor did not open a second time";
    program.Click(again, 8 + 40, 456 + 12);
    EXPECT_TRUE(program.WaitForText("bossrun.ini", "BOSSTOTAL=0\r\n")) << program.File("bossrun.ini").toStdString();
    EXPECT_TRUE(program.File("bossrun.ini").contains("[BOSS1]\r\nT=1\r\nSPEED=5\r\n"));
}

}  // namespace
