/*
 * Drives the program under test from outside. Each helper runs a command-line X tool (xdotool,
 * xprop, xwininfo, wmctrl) through Tool and reads its trimmed output, and the waiting helpers poll
 * such queries through WaitUntil until a condition holds or time runs out. Program copies the
 * executable named by ZENTROB_EXE into a folder, writes any given files there first, and starts
 * the copy with that folder as its working directory. Screenshots are taken by X window id through
 * the primary screen.
 */
#include "E2ESupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace e2e {

// A command that has not finished within timeoutMs still yields whatever it had written so far,
// and one that failed to start yields an empty string.
QString Tool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// The condition is tried before the clock is read, so a zero ms still gets one try. A condition
// that holds at once returns without any pause.
bool WaitUntil(const std::function<bool()>& condition, int ms, int stepMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        Pause(stepMs);
    }
    return true;
}

QStringList Windows(const QString& title) {
    // xdotool takes the name as a regular expression, so ^ and $ keep "Zentrob" from also finding
    // "Zentrob Editor". The title is not escaped.
    const QString found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
    // Splitting empty output would give one empty id, not none.
    return found.isEmpty() ? QStringList{} : found.split('\n');
}

QString WaitForWindow(const QString& title, int ms) {
    QString window;
    WaitUntil(
        [&] {
            const QStringList found = Windows(title);
            // Only a single match is taken: while two windows share the title, polling goes on.
            // Once an id is found it is kept.
            if (found.size() == 1) window = found.front();
            return !window.isEmpty();
        },
        ms);
    return window;
}

bool WindowGone(const QString& title, int ms) {
    return WaitUntil([&] { return Windows(title).isEmpty(); }, ms);
}

QString WaitForSwapFrom(const QString& game, int ms) {
    QString other;
    WaitUntil(
        [&] {
            const QStringList shown = Windows("Zentrob");
            // Two "Zentrob" windows at once, or the old game window alone, both keep the wait
            // going. Polling here happens every 100 ms.
            if (shown.size() == 1 && shown.front() != game) other = shown.front();
            return !other.isEmpty();
        },
        ms, 100);
    return other;
}

bool Viewable(const QString& window) {
    return Tool("xwininfo", {"-id", window}).contains("Map State: IsViewable");
}

QString ActiveWindow() { return Tool("xdotool", {"getactivewindow"}); }

QString Geometry(const QString& window) { return Tool("xdotool", {"getwindowgeometry", "--shell", window}); }

QPoint Position(const QString& window) { return Place(window).topLeft(); }

QRect Place(const QString& window) {
    QRect place(-1, -1, 0, 0);
    for (const QString& line : Geometry(window).split('\n')) {
        // The text after the first '=' is read as a number, giving 0 when it is not one. A window
        // whose geometry cannot be read keeps the start value (-1,-1) with size 0.
        const int value = line.section('=', 1).toInt();
        if (line.startsWith("X=")) place.moveLeft(value);
        if (line.startsWith("Y=")) place.moveTop(value);
        if (line.startsWith("WIDTH=")) place.setWidth(value);
        if (line.startsWith("HEIGHT=")) place.setHeight(value);
    }
    return place;
}

QStringList Stacking() {
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x400010"
    const QString list = Tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1);
    QStringList windows;
    for (const QString& id : list.split(',', Qt::SkipEmptyParts))
        windows << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

void Activate(const QString& window) { Tool("xdotool", {"windowactivate", "--sync", window}); }

void KeyIn(const QString& window, const QString& keys) {
    Activate(window);
    Key(keys, 80);
}

void AnswerPrompt(const QStringList& windows, const QString& text) {
    WaitUntil(
        [&] {
            const QString active = ActiveWindow();
            // Typing goes ahead even if no other window took the keyboard within 5 s.
            return !active.isEmpty() && !windows.contains(active);
        },
        5000);
    Pause(200);
    Type(text, 60);
    Key("Return");
}

void Key(const QString& keys, int delayMs) {
    // "shift+F1 shift+F1" becomes two key arguments, pressed delayMs apart.
    Tool("xdotool", QStringList{"key", "--delay", QString::number(delayMs)} + keys.split(' ', Qt::SkipEmptyParts));
}

void KeyDown(const QString& key) { Tool("xdotool", {"keydown", key}); }
void KeyUp(const QString& key) { Tool("xdotool", {"keyup", key}); }

void Type(const QString& text, int delayMs) { Tool("xdotool", {"type", "--delay", QString::number(delayMs), text}); }

void MoveMouse(const QString& window, int x, int y) {
    // No --sync: the pointer may already stand there.
    Tool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y)});
}

void Click(const QString& window, int x, int y, int settleMs) {
    MoveMouse(window, x, y);
    Pause(settleMs);
    Tool("xdotool", {"click", "1"});
}

// -i reads window as a numeric id; -c asks the window to close, as its close box does.
void Close(const QString& window) { Tool("wmctrl", {"-i", "-c", window}); }

QImage Grab(const QString& window) {
    // Ids from xdotool are decimal, matching the base-10 parse.
    return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

std::pair<QImage, QImage> GrabUntilStill(const QString& window, int intervalMs, int ms) {
    QImage previous = Grab(window), latest;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Pause(intervalMs);
        latest = Grab(window);
        // On coming to rest the pair is two equal grabs; on timeout it is the last two, differing.
        if (latest == previous || waited.elapsed() > ms) break;
        previous = latest;
    }
    return {previous, latest};
}

void Document(const QImage& picture, const QString& fileName) {
    const QString folder = qEnvironmentVariable("ZENTROB_SCREENSHOT_DIR");
    if (!folder.isEmpty()) picture.save(QDir(folder).filePath(fileName));
}

void Document(const QString& window, const QString& fileName) {
    if (qEnvironmentVariable("ZENTROB_SCREENSHOT_DIR").isEmpty()) return;
    // Returns before the pause and the grab when no folder is set, so tests without screenshots
    // lose no time.
    Pause(300);
    Document(Grab(window), fileName);
}

QByteArray BareLevel() { return "[GEN]\r\nBOSS=0\r\n"; }

QByteArray EmptyLevel() {
    QByteArray level = BareLevel();
    // Entries E0 to E55, 56 in all, each with X=N and CRLF endings like BareLevel.
    for (int i = 0; i <= 55; ++i) level += "[E" + QByteArray::number(i) + "]\r\nX=N\r\n";
    return level;
}

Program::Program(const KeptFolder& folder) : folder_(folder.path) { Start(); }

Program::Program(const std::vector<std::pair<QString, QByteArray>>& files)
    : ownFolder_(std::make_unique<QTemporaryDir>()) {
    // Without a temporary folder, folder_ stays empty and nothing starts, so Started() is false.
    if (!ownFolder_->isValid()) return;
    folder_ = ownFolder_->path();
    for (const auto& [name, contents] : files) {
        QFile file(FilePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(contents);
    }
    Start();
}

void Program::Start() {
    const QString exe = qEnvironmentVariable("ZENTROB_EXE");
    // Without ZENTROB_EXE no process runs and game_ stays empty.
    if (exe.isEmpty()) return;
    const QString copy = FilePath("zentrob");
    // Copied once per folder, so a second Program on the same KeptFolder reuses the first copy.
    if (!QFile::exists(copy)) {
        QFile::copy(exe, copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    }
    process_.setWorkingDirectory(folder_);
    process_.start(copy, {});
    process_.waitForStarted();
    // Empty unless exactly one window titled "Zentrob" appears within 20 s.
    game_ = WaitForWindow("Zentrob", 20000);
}

Program::~Program() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString Program::FilePath(const QString& name) const { return QDir(folder_).filePath(name); }

QByteArray Program::ReadFile(const QString& name) const {
    QFile file(FilePath(name));
    // A missing or unreadable file reads as empty, so WaitForText keeps polling until ms.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Program::WaitForText(const QString& name, const QByteArray& text, int ms) const {
    return WaitUntil([&] { return ReadFile(name).contains(text); }, ms);
}

}  // namespace e2e
