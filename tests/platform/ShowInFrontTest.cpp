// Which window a box opens over on the offscreen platform, whose window
// system, like a real one, reports a window active only some time after the
// program asked for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include "platform/ShellWidgets.h"

namespace {

bool BecomesActive(QWidget& window) {
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != &window && !deadline.hasExpired()) QApplication::processEvents();
    return QApplication::activeWindow() == &window;
}

TEST(ShowInFront, ABoxOpensOverTheWindowJustShownUntilTheWindowSystemReportsAnotherActive) {
    QWidget game, options, boss;
    game.show();
    game.activateWindow();
    ASSERT_TRUE(BecomesActive(game));

    platform::ShowInFront(options);
    EXPECT_TRUE(options.isVisible());
    ASSERT_EQ(QApplication::activeWindow(), &game) << "this platform reports at once: the test shows nothing";
    EXPECT_EQ(platform::BoxOwner(), &options);

    // Once the window system has moved on, the active window it reports.
    boss.show();
    boss.activateWindow();
    ASSERT_TRUE(BecomesActive(boss));
    EXPECT_EQ(platform::BoxOwner(), &boss);

    // A window shown in front and hidden again owns no box.
    platform::ShowInFront(options);
    options.hide();
    EXPECT_EQ(platform::BoxOwner(), &boss);
}

}  // namespace
