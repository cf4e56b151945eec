// The briefing's whole road on the window logic: Shift+F2 in the game, a
// mouse move, the intro, the sample script of "OOO.ini" with its character
// selection, END, and "Play Level" back to the game as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "ScriptPlayerFixture.h"
#include "platform/VirtualKeys.h"

namespace {

using script_testing::kCharColour;
using script_testing::ScriptPlayer;

std::string SampleScript() {
    return testing_support::ReadFileBytes(std::filesystem::path(ZENTROB_RESOURCES_DIR) / "levels" / "OOO.ini");
}

auto GameState(const game::FrmSprite& g) {
    return std::make_tuple(g.TankX, g.TankY, g.HitPoints, g.BoostEnergy, g.CloakEnergy, g.CloakRow, g.PlayToggle,
                           g.Running, g.ForeScroll, g.BackScroll);
}

struct Road : ScriptPlayer {
    Road() : ScriptPlayer(SampleScript().c_str()) {
        host.hideGameWindow = [this] { forms->Hide(FormId::frmsprite); };
        host.showBriefing = [this] { forms->Show(FormId::frmBriefing); };
        WriteWave("electronicdoor");
    }
    void ShiftF2() { game->Form_KeyDown(platform::vk::F2, 1); }

    // Ticks the timer until it stops; returns the number of ticks that ran.
    int TickUntilStopped(int limit) {
        int n = 0;
        while (n < limit && Tick()) ++n;
        return n;
    }
};

TEST(BriefingRoad, TheSampleScriptPlaysThroughTheSelectionToPlayLevelAndBackToTheGame) {
    Road r;
    ASSERT_FALSE(SampleScript().empty());
    r.ShiftF2();
    const auto gameBefore = GameState(*r.game);
    EXPECT_EQ(r.presenter.calls, (std::vector<std::string>{"hide frmsprite", "show frmBriefing"}));
    auto& w = r.W();
    EXPECT_EQ(w.LevelName, "Kessel Valley Sweep");
    EXPECT_FALSE(w.timeobj.Enabled);

    w.Form_MouseMove(0, 0, 300, 200);
    ASSERT_TRUE(w.timeobj.Enabled) << "the intro did not end";
    EXPECT_EQ(w.FrameBox[2].X, 3);

    // Commands 1 to 16 with pauses of 3, 3 and 2 seconds, then CHOOSE (17).
    const int toChoose = r.TickUntilStopped(1000);
    EXPECT_EQ(toChoose, 17 + (120 - 1) + (120 - 1) + (80 - 1));
    EXPECT_EQ(w.CommandIndex, 17);
    ASSERT_TRUE(w.ChoosingChar);
    EXPECT_EQ(w.Panel[4].X, 250);
    EXPECT_EQ(r.LeftmostOf(kCharColour[0], 285), 260);
    EXPECT_EQ(w.Objectives.substr(0, 31), "Drive the length of the valley.");
    EXPECT_FALSE(w.Talking[0]);

    w.Form_MouseDown(1, 0, 190, 400);  // Next
    EXPECT_EQ(w.CurrentChar, 2);
    w.Form_MouseDown(1, 0, 5, 460);    // Done
    EXPECT_FALSE(w.ChoosingChar);

    // Commands 18 to 21: hide slot 3, a message, a 2-second pause, END.
    const int toEnd = r.TickUntilStopped(1000);
    EXPECT_EQ(toEnd, 4 + (80 - 1));
    EXPECT_EQ(w.CommandIndex, 21);
    EXPECT_EQ(w.TalkText, "-=End of Briefing=-");
    EXPECT_EQ(r.MessageLines(), 1);
    EXPECT_TRUE(w.cmdPlay.Visible);
    EXPECT_GE(w.FrameBox[1].X, 100) << "the monitor frames came back during the pause";
    EXPECT_FALSE(w.PortraitShown[3]);
    EXPECT_EQ(r.FaceIn(2), 3);

    r.presenter.calls.clear();
    w.cmdPlay_Click();
    EXPECT_EQ(r.presenter.calls, (std::vector<std::string>{"hide frmBriefing", "show frmsprite"}));
    EXPECT_EQ(GameState(*r.game), gameBefore);

    // Shown again: the end screen as it was left; nothing replays.
    const platform::Surface endScreen = w.screen;
    const std::size_t sounds = r.sound.played.size();
    r.ShiftF2();
    EXPECT_TRUE(r.forms->Visible(FormId::frmBriefing));
    EXPECT_EQ(&r.W(), &w) << "the window was loaded again";
    w.Form_MouseMove(0, 0, 300, 200);
    EXPECT_FALSE(r.Tick());
    EXPECT_EQ(w.screen.Image(), endScreen.Image());
    EXPECT_EQ(r.sound.played.size(), sounds);
    EXPECT_EQ(w.CommandIndex, 21);
    EXPECT_TRUE(w.cmdPlay.Visible);
}

}  // namespace
