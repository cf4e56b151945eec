// The briefing played by the real program on a virtual X server with real
// X events: Shift+F2, a mouse move, a short script through the character
// selection to "Play Level", and a click on it back to the game window.
#include <gtest/gtest.h>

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

void Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

QStringList ShownZentrobWindows() {
    const QString found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^Zentrob$"});
    return found.isEmpty() ? QStringList{} : found.split('\n');
}

// The program in a folder of its own with an empty level and the given
// briefing script as "OOO.ini".
class ProgramPlayingBriefing {
public:
    explicit ProgramPlayingBriefing(const QByteArray& script) {
        const QString exe = qEnvironmentVariable("ZENTROB_EXE");
        if (exe.isEmpty() || !dir_.isValid()) return;
        const QString copy = dir_.filePath("zentrob");
        QFile::copy(exe, copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        Write("LEVEL101.ini", "[GEN]\r\nBOSS=0\r\n");
        Write("OOO.ini", script);
        process_.setWorkingDirectory(dir_.path());
        process_.start(copy, {});
        process_.waitForStarted();
        game_ = Tool("timeout", {"20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zentrob$"}, 25000)
                    .split('\n')
                    .value(0);
    }
    ~ProgramPlayingBriefing() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool Started() const { return !game_.isEmpty(); }
    const QString& Game() const { return game_; }

    static QImage Grab(const QString& window) {
        return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    static void Click(const QString& window, int x, int y) {
        Tool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y)});
        Sleep(150);
        Tool("xdotool", {"click", "1"});
    }

private:
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    QTemporaryDir dir_;
    QProcess process_;
    QString game_;
};

// The share of sampled pixels that differ between two pictures in a rectangle.
double Changed(const QImage& a, const QImage& b, const QRect& area) {
    int changed = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3) {
            ++all;
            if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

TEST(BriefingPlay, AShortScriptRunsThroughTheSelectionToPlayLevelWhichReturnsToTheGame) {
    ProgramPlayingBriefing program("[BRIEFING]\r\nNAME=Short Run\r\n"
                                   "[B1]\r\nT=0\r\nMSG=Choose your driver.\r\n"
                                   "[B2]\r\nT=6\r\n"
                                   "[B3]\r\nT=0\r\nMSG=Go.\r\n"
                                   "[B4]\r\nT=10\r\n");
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Tool("xdotool", {"windowactivate", "--sync", program.Game()});
    Tool("xdotool", {"key", "--delay", "60", "shift+F2"});

    QString briefing;
    for (int i = 0; i < 100 && briefing.isEmpty(); ++i) {
        const QStringList shown = ShownZentrobWindows();
        if (shown.size() == 1 && shown.front() != program.Game())
            briefing = shown.front();
        else
            Sleep(100);
    }
    ASSERT_FALSE(briefing.isEmpty()) << "Shift+F2 did not swap the game window for the briefing";

    // The intro takes 66 frames of a little over 50 ms; the script's first
    // command follows, then CHOOSE builds the selection in 73 more frames.
    Tool("xdotool", {"mousemove", "--window", briefing, "400", "120"});
    Tool("xdotool", {"mousemove", "--window", briefing, "420", "130"});
    Sleep(2000);
    const QImage introScreen = ProgramPlayingBriefing::Grab(briefing);
    // The selection screen has come to rest when two pictures half a second
    // apart are the same (until then something moves in every frame).
    QImage selection = ProgramPlayingBriefing::Grab(briefing), waiting;
    for (int i = 0; i < 40; ++i) {
        Sleep(500);
        waiting = ProgramPlayingBriefing::Grab(briefing);
        if (waiting == selection) break;
        selection = waiting;
    }
    // For the README: ZENTROB_SCREENSHOT_DIR keeps the selection screen.
    if (const QString dir = qEnvironmentVariable("ZENTROB_SCREENSHOT_DIR"); !dir.isEmpty())
        waiting.save(dir + "/character-select.png");
    ASSERT_EQ(selection.size(), QSize(800, 500));
    EXPECT_GT(Changed(introScreen, selection, QRect(0, 305, 216, 195)), 0.3) << "no Prev/Next panel came in";
    EXPECT_GT(Changed(introScreen, selection, QRect(300, 100, 450, 370)), 0.3) << "no character came in";
    EXPECT_EQ(Changed(selection, waiting, QRect(0, 0, 800, 500)), 0.0) << "the selection screen does not rest";
    EXPECT_EQ(ShownZentrobWindows(), QStringList{briefing});

    // Done, then the script's last two commands; END shows "Play Level".
    ProgramPlayingBriefing::Click(briefing, 5, 460);
    Sleep(1500);
    const QImage ended = ProgramPlayingBriefing::Grab(briefing);
    EXPECT_GT(Changed(waiting, ended, QRect(300, 100, 450, 370)), 0.3) << "the selection screen stayed";
    EXPECT_EQ(ShownZentrobWindows(), QStringList{briefing});

    // Moving onto the button while the monitor frames are out brings them
    // back first (a blocking animation); the click is handled after it.
    ProgramPlayingBriefing::Click(briefing, 296 + 44, 416 + 20);
    QStringList shown;
    for (int i = 0; i < 100; ++i) {
        shown = ShownZentrobWindows();
        if (shown == QStringList{program.Game()}) break;
        Sleep(100);
    }
    EXPECT_EQ(shown, QStringList{program.Game()}) << "Play Level did not bring the game window back";
}

}  // namespace
