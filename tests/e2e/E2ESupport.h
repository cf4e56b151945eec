// What every end-to-end test does to the real program on the virtual X
// server: start a copy of it in a folder of its own, find its windows by
// title, and drive them with real X events through xdotool and wmctrl.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace e2e {

// Runs a helper command and returns its standard output, trimmed.
QString Tool(const QString& program, const QStringList& args, int timeoutMs = 10000);

void Pause(int ms);

// Polls condition every stepMs until it holds (true) or ms have passed (false).
bool WaitUntil(const std::function<bool()>& condition, int ms, int stepMs = 50);

// Visible windows whose title is exactly title.
QStringList Windows(const QString& title);
// The one visible window titled exactly title, or "" after waiting ms in vain.
QString WaitForWindow(const QString& title, int ms = 15000);
// Whether no window titled title is visible within ms.
bool WindowGone(const QString& title, int ms);
// The one visible "Zentrob" window once it is another than game (the game
// window swapped for another window of that title), or "" after ms.
QString WaitForSwapFrom(const QString& game, int ms = 10000);

bool Viewable(const QString& window);
QString ActiveWindow();
// xdotool's "getwindowgeometry --shell" lines (WIDTH=…, HEIGHT=…).
QString Geometry(const QString& window);
// Where the window's drawing area stands on the screen.
QPoint Position(const QString& window);
// Where the window's drawing area stands on the screen, and its size.
QRect Place(const QString& window);
// The window manager's windows from the bottom to the top.
QStringList Stacking();

void Activate(const QString& window);
// Activates window and presses keys there.
void KeyIn(const QString& window, const QString& keys);
// Types into the input box that opens over the program's windows: waits until
// a window other than those has the keyboard, then types and presses Enter.
void AnswerPrompt(const QStringList& windows, const QString& text);
// Keys separated by blanks, pressed in turn.
void Key(const QString& keys, int delayMs = 60);
void KeyDown(const QString& key);
void KeyUp(const QString& key);
void Type(const QString& text, int delayMs = 40);
void MoveMouse(const QString& window, int x, int y);
// Moves onto (x, y) of window, lets the pointer settle, and clicks.
void Click(const QString& window, int x, int y, int settleMs = 100);
void Close(const QString& window);

QImage Grab(const QString& window);
// Grabs window every intervalMs until two grabs in a row are the same or ms
// have passed; returns the last two grabs (equal when it came to rest).
std::pair<QImage, QImage> GrabUntilStill(const QString& window, int intervalMs, int ms);
// Keeps a picture for the documentation when ZENTROB_SCREENSHOT_DIR names a folder.
void Document(const QImage& picture, const QString& fileName);
void Document(const QString& window, const QString& fileName);

// A level with only its general section.
QByteArray BareLevel();
// A level whose 56 enemy entries are all empty.
QByteArray EmptyLevel();

// A folder that outlives one run of the program, so a second run sees what
// the first one wrote; the program is copied there once.
struct KeptFolder {
    QString path;
};

// The program started from a copy in a folder; closes it by force when it
// outlives the test.
class Program {
public:
    explicit Program(const KeptFolder& folder);
    // In a fresh folder of its own holding files (name, contents).
    explicit Program(const std::vector<std::pair<QString, QByteArray>>& files);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return !game_.isEmpty(); }
    // The game window.
    const QString& Game() const { return game_; }
    QProcess& Process() { return process_; }
    bool Running() const { return process_.state() == QProcess::Running; }

    QString FilePath(const QString& name) const;
    QByteArray ReadFile(const QString& name) const;
    // Waits until the file holds text.
    bool WaitForText(const QString& name, const QByteArray& text, int ms = 8000) const;

private:
    void Start();

    std::unique_ptr<QTemporaryDir> ownFolder_;
    QString folder_;
    QProcess process_;
    QString game_;
};

}  // namespace e2e
