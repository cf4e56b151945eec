// The game window's Qt shell on the offscreen platform.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>

#include "GameFixture.h"
#include "game/GameWindowDesign.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"
#include "platform/TextOut.h"

namespace {

using testing_support::GameFixture;

// Builds the logic on the fixture's store with a Qt host and runs Form_Load, and only then creates
// the window on the loaded state. An empty LEVEL101.ini is written first so the load finds a level
// file.
struct ShellFixture {
    GameFixture f;
    game::QtGameHost qtHost;
    std::unique_ptr<game::FrmSprite> logic;
    std::unique_ptr<game::GameWindow> window;

    ShellFixture() {
        f.folder.Write("LEVEL101.ini", "");
        logic = std::make_unique<game::FrmSprite>(f.store, qtHost);
        logic->Form_Load();
        window = std::make_unique<game::GameWindow>(*logic, qtHost);
    }
    // Finds a label by object name; returns null if the window has none.
    QLabel* Label(const QString& name) { return window->findChild<QLabel*>(name); }
    // sendEvent delivers the key event synchronously, so its effect on the logic can be checked on
    // the next line.
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers mods, bool autoRepeat = false) {
        QKeyEvent event(type, key, mods, QString(), autoRepeat);
        QCoreApplication::sendEvent(window.get(), &event);
    }
};

// Labels are named lblgen<index>, or lblpowerup for the design entry with a negative index, and
// each must sit exactly at its designed rectangle with its designed caption. Equal minimum and
// maximum sizes mean the window cannot be resized.
TEST(GameWindowShell, HasTheDesignedCaptionSizeAndLabels) {
    ShellFixture s;
    EXPECT_EQ(s.window->windowTitle(), "Zentrob");
    EXPECT_EQ(s.window->width(), 750);
    EXPECT_EQ(s.window->height(), 480);
    EXPECT_EQ(s.window->minimumSize(), s.window->maximumSize());
    for (const game::LabelDesign& d : game::kGameLabels) {
        const QString name = d.index < 0 ? QString("lblpowerup") : QString("lblgen%1").arg(d.index);
        QLabel* label = s.Label(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->geometry(), QRect(d.left, d.top, d.width, d.height)) << name.toStdString();
        EXPECT_EQ(label->text(), QString::fromUtf8(d.caption)) << name.toStdString();
    }
    EXPECT_TRUE(s.Label("lblpowerup")->isHidden());
    EXPECT_TRUE(s.Label("lblgen5")->autoFillBackground());
}

// SyncFromState copies the captions and visibility from the logic's label records to the Qt
// labels.
TEST(GameWindowShell, ShowsCaptionsAndVisibilityFromTheState) {
    ShellFixture s;
    s.logic->lblgen[5].Caption = "90";
    s.logic->lblpowerup.Visible = true;
    s.window->SyncFromState();
    EXPECT_EQ(s.Label("lblgen5")->text(), "90");
    EXPECT_FALSE(s.Label("lblpowerup")->isHidden());
}

// The labels that show a number the game sets every frame.
constexpr int kValueLabels[] = {5, 6, 8, 10};

// Searches the design table in order; a missing index throws, so the test fails at once instead of
// using a bad reference.
const game::LabelDesign& Design(int index) {
    for (const game::LabelDesign& d : game::kGameLabels)
        if (d.index == index) return d;
    throw std::runtime_error("no label " + std::to_string(index));
}

// text as a label of its own, far wider than any value, shows it in the
// heads-up font: what the window's label must show of it, pixel for pixel.
QImage WholeValue(const QLabel& shown, const QString& text) {
    // A 400-pixel label gives the text room to draw without clipping. Copying the shown label's
    // palette and filling the background makes its pixels comparable with the window's label.
    QLabel wide(text);
    wide.setFont(platform::MakeFont({game::kHudFontFace, game::kHudFontPoints, true}));
    wide.setPalette(shown.palette());
    wide.setAutoFillBackground(true);
    wide.resize(400, shown.height());
    return wide.grab().toImage();
}

int InkRight(const QImage& image) {
    // The top-right pixel is taken as the background colour. Columns are scanned from the right,
    // and the first one holding any other colour is returned, or -1 for a blank image.
    const QRgb ground = image.pixel(image.width() - 1, 0);
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != ground) return x;
    return -1;
}

// Each value is put in all four value labels. A label may grow wider than designed but must keep
// its left, top, height and the heads-up font. It must show the whole text, drawn exactly like the
// left part of the wide reference, and its growth must not overlap any visible label.
TEST(GameWindowShell, EveryHeadsUpValueShowsWholeInTheHeadsUpFontFromItsDesignedLeftEdge) {
    ShellFixture s;
    s.window->show();
    const QFont hud = platform::MakeFont({game::kHudFontFace, game::kHudFontPoints, true});
    for (const char* value : {"24.75", "-0.5", "97.5", "-2.5", "16.25", "100", "-32768"}) {
        for (int index : kValueLabels) s.logic->lblgen[index].Caption = value;
        s.window->SyncFromState();
        for (int index : kValueLabels) {
            const game::LabelDesign& d = Design(index);
            QLabel& label = *s.Label(QString("lblgen%1").arg(index));
            const std::string where = "lblgen" + std::to_string(index) + " \"" + value + "\"";
            const QImage shown = label.grab().toImage();  // painted, so any fitting has run
            EXPECT_EQ(label.font().toString(), hud.toString()) << where;
            EXPECT_EQ(label.geometry().topLeft(), QPoint(d.left, d.top)) << where;
            EXPECT_EQ(label.height(), d.height) << where;
            EXPECT_GE(label.width(), d.width) << where;

            const QImage whole = WholeValue(label, value);
            ASSERT_GE(InkRight(whole), 0) << where;
            // The reference's rightmost ink column must fall inside the shown width, so no digit
            // is cut off.
            EXPECT_LT(InkRight(whole), shown.width()) << where << ": cut at " << shown.width();
            EXPECT_TRUE(shown == whole.copy(0, 0, shown.width(), shown.height())) << where << ": not as drawn whole";

            // What the box took beyond its design covers no other label.
            const QRect grown(d.left + d.width, d.top, label.width() - d.width, d.height);
            // grown is the strip right of the designed width; hidden labels such as lblpowerup are
            // skipped.
            for (const game::LabelDesign& other : game::kGameLabels) {
                const QString name = other.index < 0 ? "lblpowerup" : QString("lblgen%1").arg(other.index);
                QLabel& neighbour = *s.Label(name);
                if (&neighbour == &label || neighbour.isHidden()) continue;
                EXPECT_FALSE(grown.intersects(neighbour.geometry())) << where << " runs into " << name.toStdString();
            }
        }
    }
}

// The cloak recharges in quarters: its value must not change size between a
// whole and a fractional reading.
TEST(GameWindowShell, AFractionalValueDrawsItsDigitsWithTheSamePixelsAsAWholeOne) {
    ShellFixture s;
    s.window->show();
    QLabel& cloak = *s.Label("lblgen10");
    auto shown = [&](const char* value) {
        s.logic->lblgen[10].Caption = value;
        s.window->SyncFromState();
        return cloak.grab().toImage();
    };
    // Comparing only the columns up to the last ink of "12" checks that those digits draw the same
    // whether or not a fraction follows. The last check shows the box shrinks back once the
    // fraction is gone.
    const QImage whole = shown("12");
    const QImage fraction = shown("12.25");
    const int digits = InkRight(whole);
    ASSERT_GT(digits, 0);
    EXPECT_TRUE(whole.copy(0, 0, digits + 1, whole.height()) == fraction.copy(0, 0, digits + 1, fraction.height()))
        << "\"12\" drawn differently in \"12.25\"";
    EXPECT_EQ(shown("12").width(), whole.width()) << "the box returns to its designed width";
}

// Jumping and Rising are set before any key is sent; Return then sets Boosting. A release flagged
// as auto-repeat is dropped, so boosting lasts between repeats, while a real release clears it.
// Pressing Shift sets CloakRow to 98, and releasing it sets it back to 0.
TEST(GameWindowShell, ForwardsKeysAsVirtualKeysAndDropsAutoRepeatReleases) {
    ShellFixture s;
    s.logic->Jumping = s.logic->Rising = true;
    s.Send(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(s.logic->Boosting);
    s.Send(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, true);  // between two repeats
    EXPECT_TRUE(s.logic->Boosting);
    s.Send(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, true);
    s.Send(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(s.logic->Boosting);

    s.Send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(s.logic->CloakRow, 98);
    s.Send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(s.logic->CloakRow, 0);
}

// Closing the window marks the program as ending on the host, and GameLoop then returns at once
// with LoopRunning false. Every enemy is set to removed before the loop is called.
TEST(GameWindowShell, ClosingEndsTheProgramAndARunningLoop) {
    ShellFixture s;
    s.window->show();
    s.window->close();
    EXPECT_TRUE(s.qtHost.ProgramEnding());
    for (auto& e : s.logic->Enemies) e.X = game::FrmSprite::kRemoved;
    s.logic->GameLoop();  // returns at once: the program is ending
    EXPECT_FALSE(s.logic->LoopRunning);
}

}  // namespace
