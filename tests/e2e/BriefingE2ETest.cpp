// The briefing window of the real program on a virtual X server: Shift+F2,
// a real mouse move running the intro, and closing.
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

namespace {

QString Tool(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Wait(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

QStringList VisibleZentrobWindows() {
    const QString found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^Zentrob$"});
    return found.isEmpty() ? QStringList{} : found.split('\n');
}

// The program in a folder of its own, with an empty level and no briefing
// script: the intro runs with an empty level name and the screen then rests.
class ProgramWithBriefing {
public:
    ProgramWithBriefing() {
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
        game_ = Tool("timeout", {"20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zentrob$"}, 25000)
                    .split('\n')
                    .value(0);
    }
    ~ProgramWithBriefing() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool Started() const { return !game_.isEmpty(); }
    const QString& GameWindow() const { return game_; }
    QProcess& Process() { return process_; }

    static QImage Grab(const QString& window) {
        return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString game_;
};

bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

TEST(BriefingWindow, ShiftF2ShowsItAMouseMoveRunsTheIntroAndClosingEndsTheProgram) {
    ProgramWithBriefing program;
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Tool("xdotool", {"windowactivate", "--sync", program.GameWindow()});
    Tool("xdotool", {"key", "--delay", "60", "shift+F2"});

    QString briefing;
    for (int i = 0; i < 100 && briefing.isEmpty(); ++i) {
        const QStringList visible = VisibleZentrobWindows();
        if (visible.size() == 1 && visible.front() != program.GameWindow()) briefing = visible.front();
        else Wait(100);
    }
    ASSERT_FALSE(briefing.isEmpty()) << "the game window stayed or no briefing window appeared";
    const QString geometry = Tool("xdotool", {"getwindowgeometry", "--shell", briefing});
    EXPECT_TRUE(geometry.contains("WIDTH=800")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=500")) << geometry.toStdString();
    Wait(300);
    const QImage loaded = ProgramWithBriefing::Grab(briefing);
    EXPECT_TRUE(AllBlack(loaded)) << "the window is not black before the first mouse move";

    // The intro: 66 frames of a little over 50 ms.
    Tool("xdotool", {"mousemove", "--window", briefing, "200", "200"});
    Tool("xdotool", {"mousemove", "--window", briefing, "220", "210"});
    Wait(1200);
    const QImage during = ProgramWithBriefing::Grab(briefing);
    EXPECT_FALSE(AllBlack(during)) << "the mouse move did not start the intro";
    // About 2.2 s of intro remain; a loaded machine may take longer.
    QImage rested = ProgramWithBriefing::Grab(briefing), later;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Wait(600);
        later = ProgramWithBriefing::Grab(briefing);
        if (later == rested || waited.elapsed() > 15000) break;
        rested = later;
    }
    EXPECT_NE(rested, during) << "the picture did not move on";
    EXPECT_EQ(rested, later) << "the picture did not come to rest";

    Tool("wmctrl", {"-i", "-c", briefing});
    ASSERT_TRUE(program.Process().waitForFinished(5000)) << "closing the briefing window did not end the program";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
}

TEST(BriefingWindow, ClosingItEndsTheProgramWhileTheGameLoopRunsBehindIt) {
    ProgramWithBriefing program;
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Tool("xdotool", {"windowactivate", "--sync", program.GameWindow()});
    Tool("xdotool", {"key", "--delay", "60", "shift+F1"});
    Wait(300);
    Tool("xdotool", {"key", "--delay", "60", "shift+F1"});  // the game loop starts
    Wait(500);
    Tool("xdotool", {"key", "--delay", "60", "shift+F2"});

    QString briefing;
    for (int i = 0; i < 100 && briefing.isEmpty(); ++i) {
        const QStringList visible = VisibleZentrobWindows();
        if (visible.size() == 1 && visible.front() != program.GameWindow()) briefing = visible.front();
        else Wait(100);
    }
    ASSERT_FALSE(briefing.isEmpty()) << "Shift+F2 during play did not show the briefing alone";
    // The intro runs inside the game loop's event handling.
    Tool("xdotool", {"mousemove", "--window", briefing, "200", "200"});
    Tool("xdotool", {"mousemove", "--window", briefing, "230", "220"});
    Wait(4500);
    EXPECT_FALSE(AllBlack(ProgramWithBriefing::Grab(briefing)));

    Tool("wmctrl", {"-i", "-c", briefing});
    ASSERT_TRUE(program.Process().waitForFinished(5000)) << "the running game loop kept the program alive";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
}

}  // namespace
