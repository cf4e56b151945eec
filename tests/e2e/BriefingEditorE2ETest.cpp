// The briefing's road through the real program on a virtual X server: the
// campaign window reached with Shift+F3, and a briefing written in the
// briefing editor with real key events, then played from the campaign window.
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

namespace {

QString Tool(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

QStringList VisibleWindows(const QString& titlePattern) {
    const QString found = Tool("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
    return found.isEmpty() ? QStringList() : found.split('\n');
}

bool Viewable(const QString& window) {
    return Tool("xwininfo", {"-id", window}).contains("Map State: IsViewable");
}

// The one visible window of that title, or "" after waiting in vain.
QString WaitForWindow(const QString& titlePattern, int ms = 15000) {
    QString window;
    WaitUntil(
        [&] {
            const QStringList found = VisibleWindows(titlePattern);
            if (found.size() == 1) window = found.front();
            return !window.isEmpty();
        },
        ms);
    return window;
}

// The program in a folder of its own, which is its application folder.
class Program {
public:
    Program() {
        const QString exe = qEnvironmentVariable("ZENTROB_EXE");
        if (exe.isEmpty() || !dir_.isValid()) return;
        const QString copy = dir_.filePath("zentrob");
        QFile::copy(exe, copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        QByteArray level = "[GEN]\r\nBOSS=0\r\n";
        for (int i = 0; i <= 55; ++i) level += "[E" + QByteArray::number(i) + "]\r\nX=N\r\n";
        QFile file(dir_.filePath("LEVEL101.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(level);
        file.close();
        process_.setWorkingDirectory(dir_.path());
        process_.start(copy, {});
        process_.waitForStarted();
        game_ = WaitForWindow("^Zentrob$", 20000);
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool Started() const { return !game_.isEmpty(); }
    const QString& Game() const { return game_; }
    bool Running() const { return process_.state() == QProcess::Running; }
    QString File(const QString& name) const { return dir_.filePath(name); }

    static void Activate(const QString& window) { Tool("xdotool", {"windowactivate", "--sync", window}); }
    // Keys separated by blanks, pressed in turn.
    static void Key(const QString& keys) {
        Tool("xdotool", QStringList{"key", "--delay", "60"} + keys.split(' ', Qt::SkipEmptyParts));
    }
    static void Type(const QString& text) { Tool("xdotool", {"type", "--delay", "40", text}); }
    static void ClickIn(const QString& window, int x, int y) {
        Tool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y)});
        QThread::msleep(100);
        Tool("xdotool", {"click", "1"});
    }
    static void Close(const QString& window) { Tool("wmctrl", {"-i", "-c", window}); }
    static QString Active() { return Tool("xdotool", {"getactivewindow"}); }

    // Presses keys in window, then answers the input boxes (titled like the
    // program) that they open, in turn; then waits for window to be active
    // again when asked to.
    bool Answer(const QString& window, const QString& keys, const QStringList& answers, bool backToWindow = true) {
        Activate(window);
        Key(keys);
        QString previous;
        for (const QString& answer : answers) {
            QString box;
            if (!WaitUntil(
                    [&] {
                        for (const QString& w : VisibleWindows("^Zentrob$"))
                            if (w != game_ && w != previous) box = w;
                        return !box.isEmpty();
                    },
                    10000))
                return false;
            Activate(box);
            if (!answer.isEmpty()) Type(answer);
            Key("Return");
            if (!WaitUntil([&] { return !Viewable(box); }, 10000)) return false;
            previous = box;
        }
        return !backToWindow || WaitUntil([&] { return Active() == window; }, 10000);
    }

    // Saves a picture of the window for the documentation when asked to.
    static void Document(const QString& window, const QString& fileName) {
        const QString folder = qEnvironmentVariable("ZENTROB_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QThread::msleep(300);
        QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).save(QDir(folder).filePath(fileName));
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString game_;
};

TEST(CampaignWindowE2E, ShiftF3ShowsItAndBothBackAndItsCloseBoxReturnToTheGame) {
    Program program;
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Program::Activate(program.Game());
    Program::Key("shift+F3");
    QString campaign = WaitForWindow("^Campaign Window$");
    ASSERT_FALSE(campaign.isEmpty()) << "Shift+F3 showed no campaign window";
    EXPECT_TRUE(WaitUntil([&] { return !Viewable(program.Game()); }, 5000)) << "the game window stays shown";
    const QString geometry = Tool("xdotool", {"getwindowgeometry", "--shell", campaign});
    EXPECT_TRUE(geometry.contains("WIDTH=687")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=311")) << geometry.toStdString();
    Program::Document(campaign, "campaign.png");

    // "Load", the second picture and the rounded frame beside "< Back" do nothing.
    Program::ClickIn(campaign, 570, 292);
    Program::ClickIn(campaign, 300, 90);
    Program::ClickIn(campaign, 122, 292);
    QThread::msleep(500);
    EXPECT_TRUE(Viewable(campaign));
    EXPECT_FALSE(Viewable(program.Game()));

    Program::ClickIn(campaign, 70, 292);
    EXPECT_TRUE(WaitUntil([&] { return Viewable(program.Game()) && !Viewable(campaign); }, 5000))
        << "\"< Back\" did not return to the game window";

    Program::Activate(program.Game());
    Program::Key("shift+F3");
    ASSERT_TRUE(WaitUntil([&] { return Viewable(campaign); }, 5000)) << "the same campaign window comes back";
    Program::Close(campaign);
    EXPECT_TRUE(WaitUntil([&] { return Viewable(program.Game()) && !Viewable(campaign); }, 5000))
        << "closing the campaign window left no window shown";
    QThread::msleep(300);
    EXPECT_TRUE(program.Running());
}

// F12, a level named OOO, Level > Mission Briefing, commands typed into the
// briefing editor, then Shift+F3, the first campaign picture and the briefing
// that was just written, played until its "Play Level" button.
TEST(BriefingEditorE2E, AWrittenBriefingPlaysFromTheCampaignWindowToPlayLevel) {
    Program program;
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    ASSERT_TRUE(program.Answer(program.Game(), "F12", {"OOO"}, false)) << "F12 asked for no level name";
    const QString options = WaitForWindow("^Options Window$");
    ASSERT_FALSE(options.isEmpty()) << "the options window did not appear";

    Program::Activate(options);
    Program::Key("alt+l");
    QThread::msleep(300);
    Program::Key("m");
    const QString editor = WaitForWindow("^Mission Briefing Editor$");
    ASSERT_FALSE(editor.isEmpty()) << "Level > Mission Briefing showed no briefing editor";

    // From the list, which has the focus: Tab to "Show Text", "Show Picture"
    // (three further), "Pause" (six further), "Level Name" (two), "End" and "Save".
    ASSERT_TRUE(program.Answer(editor, "Tab space", {"Hello"}));
    ASSERT_TRUE(program.Answer(editor, "Tab Tab space", {"1", "3"}));  // portrait 1, face 3
    ASSERT_TRUE(program.Answer(editor, "Tab Tab Tab Tab Tab Tab space", {"1"}));
    ASSERT_TRUE(program.Answer(editor, "Tab Tab space", {"Operation OOO"}));
    Program::Activate(editor);
    Program::Key("Tab space Tab space");
    QThread::msleep(500);
    Program::Document(editor, "briefing-editor.png");

    QFile written(program.File("OOO.ini"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "nothing was written to OOO.ini";
    const QString text = QString::fromUtf8(written.readAll());
    for (const char* expected : {"[B1]", "MSG=Hello", "[B2]", "PORT=1", "[B3]", "DUR=1", "[B4]", "T=10",
                                 "NAME=Operation OOO", "MAX=4"})
        EXPECT_TRUE(text.contains(expected)) << expected << " missing from\n" << text.toStdString();

    Program::Activate(program.Game());
    Program::Key("shift+F3");
    const QString campaign = WaitForWindow("^Campaign Window$");
    ASSERT_FALSE(campaign.isEmpty());
    Program::ClickIn(campaign, 100, 90);
    QString briefing;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QString& w : VisibleWindows("^Zentrob$")) {
                if (w != program.Game() &&
                    Tool("xdotool", {"getwindowgeometry", "--shell", w}).contains("WIDTH=800"))
                    briefing = w;
            }
            return !briefing.isEmpty();
        },
        15000))
        << "the first campaign picture showed no briefing window";
    EXPECT_FALSE(Viewable(campaign));
    ASSERT_FALSE(Viewable(program.Game())) << "only Play Level may bring the game window back";

    // A mouse move starts the intro; the script then plays to its END, which
    // shows "Play Level", and that button brings the game window back.
    Tool("xdotool", {"mousemove", "--window", briefing, "400", "200"});
    Tool("xdotool", {"mousemove", "--window", briefing, "420", "220"});
    EXPECT_TRUE(WaitUntil(
        [&] {
            Program::ClickIn(briefing, 340, 436);
            return Viewable(program.Game());
        },
        60000))
        << "the briefing never reached \"Play Level\"";
    EXPECT_TRUE(program.Running());
}

}  // namespace
