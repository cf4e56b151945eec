// The boss editor in the real program on a virtual X server: reached from the
// options window's Level menu, driven with real X mouse and key events.
#include <gtest/gtest.h>

#include "E2ESupport.h"

namespace {

using namespace e2e;

void ClickIn(const QString& window, int x, int y) {
    Activate(window);
    Click(window, x, y);
}

TEST(BossEditorWindow, OpensFromTheLevelMenuAndACommandAnsweredByKeyWritesItsSection) {
    Program program({{"LEVEL101.ini", BareLevel()}});
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";

    // F12 opens the level editor, which asks for the level's name first.
    KeyIn(program.Game(), "F12");
    const QString options = WaitForWindow("Options Window");
    ASSERT_FALSE(options.isEmpty()) << "F12 showed no options window";
    AnswerPrompt({program.Game(), options}, "bossrun");
    ASSERT_TRUE(program.WaitForText("bossrun.ini", "[E55]")) << "the name prompt was not answered";

    // Level > Boss Editor.
    KeyIn(options, "alt+l");
    KeyIn(options, "b");
    const QString boss = WaitForWindow("Boss Editor");
    ASSERT_FALSE(boss.isEmpty()) << "Level > Boss Editor showed no boss editor";
    const QString geometry = Geometry(boss);
    EXPECT_TRUE(geometry.contains("WIDTH=586")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=506")) << geometry.toStdString();

    // "Move Left" (232, 8, 105 x 25), answered 5 with real keys.
    ClickIn(boss, 232 + 50, 8 + 12);
    AnswerPrompt({program.Game(), options, boss}, "5");
    ASSERT_TRUE(program.WaitForText("bossrun.ini", "[BOSS1]\r\nT=1\r\nSPEED=5\r\n")) << program.ReadFile("bossrun.ini").toStdString();

    // For the README: "X1" (344, 256), then a click on the boss picture
    // (240, 296) shows its x under "Current X1:".
    ClickIn(boss, 344 + 12, 256 + 8);
    ClickIn(boss, 240 + 37, 296 + 12);
    MoveMouse(boss, 500, 480);
    Document(boss, "boss-editor.png");

    // "Save" (8, 456, 89 x 25) counts the one command.
    ClickIn(boss, 8 + 40, 456 + 12);
    EXPECT_TRUE(program.WaitForText("bossrun.ini", "BOSSTOTAL=1\r\n"));

    // Its close box closes it alone; opened again it starts with an empty
    // list, so Save then counts nothing, and the written section stays.
    Close(boss);
    ASSERT_TRUE(WindowGone("Boss Editor", 5000)) << "the boss editor did not close";
    Pause(300);
    EXPECT_TRUE(program.Running()) << "closing the boss editor ended the program";
    EXPECT_FALSE(Windows("Options Window").isEmpty());

    KeyIn(options, "alt+l");
    KeyIn(options, "b");
    const QString again = WaitForWindow("Boss Editor");
    ASSERT_FALSE(again.isEmpty()) << "the boss editor did not open a second time";
    ClickIn(again, 8 + 40, 456 + 12);
    EXPECT_TRUE(program.WaitForText("bossrun.ini", "BOSSTOTAL=0\r\n")) << program.ReadFile("bossrun.ini").toStdString();
    EXPECT_TRUE(program.ReadFile("bossrun.ini").contains("[BOSS1]\r\nT=1\r\nSPEED=5\r\n"));
}

}  // namespace
