// The game window's Qt shell on the offscreen platform.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QCoreApplication>

#include "GameFixture.h"
#include "game/GameWindowDesign.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"

namespace {

using testing_support::GameFixture;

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
    QLabel* Label(const QString& name) { return window->findChild<QLabel*>(name); }
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers mods, bool autoRepeat = false) {
        QKeyEvent event(type, key, mods, QString(), autoRepeat);
        QCoreApplication::sendEvent(window.get(), &event);
    }
};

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

TEST(GameWindowShell, ShowsCaptionsAndVisibilityFromTheState) {
    ShellFixture s;
    s.logic->lblgen[5].Caption = "90";
    s.logic->lblpowerup.Visible = true;
    s.window->SyncFromState();
    EXPECT_EQ(s.Label("lblgen5")->text(), "90");
    EXPECT_FALSE(s.Label("lblpowerup")->isHidden());
}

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
