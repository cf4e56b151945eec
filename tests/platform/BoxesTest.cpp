// The program's boxes as their user sees them on the offscreen platform: the
// real input and message boxes, in the design font as every window is, opened
// in front of the window they belong to and centred over it, or centred on the
// screen when no window of the program is shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Prompts.h"
#include "platform/ShellWidgets.h"

namespace {

// What the box the program opened showed, as the box itself reports it.
struct SeenBox {
    bool opened = false;
    QString title;
    QRect place;                    // its drawing area on the screen
    const QWindow* over = nullptr;  // the window it stays in front of
    std::vector<std::pair<QString, QFont>> fonts;  // every text's font, by what shows it
};

// Runs ask, which opens a box, and closes that box as Cancel or Escape would
// once it is shown, noting what it showed.
SeenBox WhenTheBoxOpens(const std::function<void()>& ask) {
    SeenBox seen;
    QTimer look;
    const QDeadlineTimer deadline(10000);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (deadline.hasExpired()) look.stop();
            return;
        }
        look.stop();
        seen.opened = true;
        seen.title = box->windowTitle();
        seen.place = box->geometry();
        seen.over = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        seen.fonts.emplace_back("the box", box->font());
        for (QWidget* w : box->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            QString shows;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) shows = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w)) shows = "button " + button->text();
            else if (qobject_cast<QLineEdit*>(w)) shows = "the text box";
            if (!shows.isEmpty()) seen.fonts.emplace_back(shows, w->font());
        }
        box->reject();
    });
    look.start(10);
    ask();
    return seen;
}

// Every text of the box in the face and size the design gives.
void ExpectDesignFont(const SeenBox& seen) {
    const QFontInfo design(platform::DesignFont());
    EXPECT_EQ(design.family(), "Liberation Sans") << "MS Sans Serif's stand-in is missing";
    ASSERT_GE(seen.fonts.size(), 3u) << "the box shows no text and no button";
    for (const auto& [shows, font] : seen.fonts) {
        SCOPED_TRACE(shows.toStdString());
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), design.family());
        EXPECT_EQ(info.pixelSize(), design.pixelSize());
        EXPECT_EQ(info.pixelSize(), platform::PointsToPixels(8.25));
        EXPECT_EQ(info.bold(), design.bold());
    }
}

// Whether the middle of place is that of around, give or take the rounding of
// halves: with no window manager to move it, a box stands where Qt put it.
bool Centred(const QRect& place, const QRect& around) {
    const QPoint off = place.center() - around.center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

std::string Text(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The boxes in turn over the window just shown, each asked as soon as the one
// before has closed, as File > Open asks for a name and then whether to open it.
TEST(Boxes, EveryBoxShowsTheDesignFontCentredInFrontOfItsWindow) {
    QWidget owner;
    owner.setWindowTitle("Options Window");
    owner.setGeometry(420, 280, 360, 300);  // off the screen's middle
    platform::ShowInFront(owner);
    struct Case {
        const char* box;
        QString title;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"input box", "Zentrob", [] { EXPECT_EQ(platform::QtPrompts().InputBox("Name of the level?"), ""); }},
        {"message box", "Zentrob", [] { platform::QtPrompts().MsgBox("The level is full."); }},
        {"Yes/No box", "Yes/No?", [] { EXPECT_FALSE(platform::QtPrompts().AskYesNo("Open it?")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const SeenBox seen = WhenTheBoxOpens(c.ask);
        ASSERT_TRUE(seen.opened) << "no box opened";
        EXPECT_EQ(seen.title, c.title);
        ExpectDesignFont(seen);
        EXPECT_EQ(seen.over, owner.windowHandle()) << "the box does not stay in front of its window";
        EXPECT_TRUE(Centred(seen.place, owner.geometry()))
            << "the box at " << Text(seen.place) << " is not centred over its window at " << Text(owner.geometry());
    }
}

TEST(Boxes, WithNoWindowShownABoxOpensCentredOnTheScreen) {
    QApplication::processEvents();
    ASSERT_EQ(platform::BoxOwner(), nullptr) << "a window of an earlier test is still shown";
    const SeenBox seen = WhenTheBoxOpens([] { platform::QtPrompts().MsgBox("Alone."); });
    ASSERT_TRUE(seen.opened) << "no box opened";
    ExpectDesignFont(seen);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(Centred(seen.place, screen)) << "the box at " << Text(seen.place) << " on the screen " << Text(screen);
}

// A window manager places a window only some time after the program shows it,
// and reports the place before the window comes on the screen: until then the
// window stands where it was made, and a box centred over it would open there.
TEST(Boxes, AWindowJustShownIsWaitedForUntilTheWindowSystemHasPlacedIt) {
    QWidget window;
    window.resize(200, 100);
    platform::ShowInFront(window);
    if (window.windowHandle()->isExposed()) GTEST_SKIP() << "this platform shows a window at once";
    platform::AwaitPlace(window);
    EXPECT_TRUE(window.windowHandle()->isExposed());
}

}  // namespace
