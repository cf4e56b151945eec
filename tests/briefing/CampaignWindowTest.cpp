// The campaign window: its designed contents, the only two things that react,
// and the way back to the game.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "FormsFixture.h"
#include "briefing/FrmCampaign.h"
#include "briefing/qt/BriefingShells.h"
#include "game/SpriteStore.h"
#include "platform/VirtualKeys.h"

namespace {

using testing_support::FormsFixture;

QRect Rect(const platform::Bounds& b) { return {b.Left, b.Top, b.Width, b.Height}; }

// The game window's keys wired to the windows as the program wires them, and
// Shift+F3 pressed.
struct CampaignFixture : FormsFixture {
    CampaignFixture() {
        host.hideGameWindow = [this] { forms->Hide(FormId::frmsprite); };
        host.showCampaign = [this] { forms->Show(FormId::frmCampaign); };
        host.showBriefing = [this] { forms->Show(FormId::frmBriefing); };
        game->Form_KeyDown(platform::vk::F3, platform::kShiftMask);
        EXPECT_EQ(presenter.calls, (std::vector<std::string>{"hide frmsprite", "show frmCampaign"}));
        presenter.calls.clear();
    }
    briefing::FrmCampaign& Campaign() { return forms->frmCampaign(); }
};

TEST(CampaignWindow, DesignedTextsFramesAndPictures) {
    CampaignFixture f;
    const auto& w = f.Campaign();
    const std::string hyphens(68, '-');
    EXPECT_EQ(w.lbldesc[0].Caption,
              "Campaign: New Recruits.  Difficulty: Easy.  " + hyphens +
                  " Description: Work with new Zentrob trainees to fight off the evils of the world.  Features 8 "
                  "levels and several bosses, this is a great way to get immersed in the world of Zentrob.  ");
    EXPECT_EQ(w.lbldesc[1].Caption,
              "Campaign: Another One.  Difficulty: Hard.  " + hyphens +
                  " Description: A much more trecherous campaign than New Recruits, which is why it isn't for "
                  "newbies.  Features gaps, difficult enemies, and giant bosses.  Many levels.");
    EXPECT_EQ(w.lbldesc[2].Caption, "No Campaign Loaded!");
    for (const auto& d : w.lbldesc) {
        EXPECT_EQ(d.ForeColor, 0xFF80FF80u);
        EXPECT_TRUE(d.BackTransparent);
    }
    EXPECT_EQ(Rect(w.lbldesc[1]), QRect(232, 152, 209, 97));

    EXPECT_EQ(Rect(w.imgtank[0]), QRect(16, 40, 188, 98));
    EXPECT_EQ(Rect(w.imgtank[1]), QRect(232, 40, 207, 104));
    EXPECT_EQ(Rect(w.imgtank[2]), QRect(464, 40, 207, 104));
    EXPECT_FALSE(w.imgtank[0].Stretch);
    EXPECT_TRUE(w.imgtank[1].Stretch && w.imgtank[2].Stretch);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.imgtank[static_cast<std::size_t>(i)].Picture,
                  f.forms->WindowPictures().Get("frmCampaign", "imgtank", i));
    ASSERT_NE(w.imgtank[1].Picture, nullptr);
    EXPECT_EQ(w.imgtank[1].Picture->Width(), 393);

    const QRect frames[] = {{8, 40, 209, 105},   {8, 152, 209, 105},   {232, 40, 209, 105},
                            {232, 152, 209, 105}, {464, 152, 209, 105}, {464, 40, 209, 105}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Rect(w.shpborder[i]), frames[i]) << i;
        EXPECT_EQ(w.shpborder[i].BorderColor, 0xFF00FF00u);
        EXPECT_FALSE(w.shpborder[i].Filled || w.shpborder[i].Rounded);
    }
    EXPECT_EQ(Rect(w.Shape1[0]), QRect(48, 280, 81, 25));
    EXPECT_EQ(Rect(w.Shape1[1]), QRect(536, 280, 81, 25));
    EXPECT_TRUE(w.Shape1[0].Rounded && w.Shape1[1].Rounded);
    EXPECT_EQ(w.lblback.Caption, "< Back");
    EXPECT_EQ(Rect(w.lblback), QRect(59, 281, 57, 25));
    EXPECT_EQ(w.Label1.Caption, "Load");
    EXPECT_EQ(Rect(w.Label1), QRect(544, 280, 57, 25));
    EXPECT_EQ(w.lblback.ForeColor, 0xFF00FF00u);
}

TEST(CampaignWindow, OnlyTheFirstPictureLeadsToTheBriefing) {
    CampaignFixture f;
    f.Campaign().imgtank_Click(1);
    f.Campaign().imgtank_Click(2);
    EXPECT_TRUE(f.presenter.calls.empty());
    EXPECT_TRUE(f.forms->Visible(FormId::frmCampaign));

    f.Campaign().imgtank_Click(0);
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"hide frmCampaign", "show frmBriefing"}));
    EXPECT_FALSE(f.forms->Visible(FormId::frmsprite));
    EXPECT_TRUE(f.forms->Loaded(FormId::frmCampaign)) << "hidden, not unloaded";
}

TEST(CampaignWindow, TheNextShiftF3ShowsTheSameWindowAgain) {
    CampaignFixture f;
    const briefing::FrmCampaign* shown = &f.Campaign();
    f.Campaign().lblback_Click();
    f.presenter.calls.clear();
    f.game->Form_KeyDown(platform::vk::F3, platform::kShiftMask | platform::kCtrlMask);
    EXPECT_TRUE(f.presenter.calls.empty()) << "Shift+F3 only with Shift alone";
    f.game->Form_KeyDown(platform::vk::F3, platform::kShiftMask);
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"hide frmsprite", "show frmCampaign"}));
    EXPECT_EQ(&f.Campaign(), shown) << "hidden, never unloaded";
}

TEST(CampaignWindow, BackAndTheCloseBoxBothBringTheGameWindowBackAsItWas) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "< Back");
        CampaignFixture f;
        f.game->TankX = 123;
        f.game->HitPoints = 40;
        if (closeBox) {
            std::int16_t cancel = 0;
            f.Campaign().Form_QueryUnload(cancel);
            EXPECT_NE(cancel, 0) << "the window must stay loaded";
        } else {
            f.Campaign().lblback_Click();
        }
        EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"hide frmCampaign", "show frmsprite"}));
        EXPECT_TRUE(f.forms->Visible(FormId::frmsprite));
        EXPECT_EQ(f.game->TankX, 123);
        EXPECT_EQ(f.game->HitPoints, 40);
        EXPECT_FALSE(f.forms->ProgramEnding());
    }
}

// A click as the window system delivers it: to the control under the point,
// which is the window itself over a shape.
void ClickAt(QWidget& window, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = window.childAt(p);
    if (!target) target = &window;
    const QPointF local = target->mapFrom(&window, p);
    const QPointF global = window.mapToGlobal(QPointF(p));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

struct CampaignShellFixture : CampaignFixture {
    std::unique_ptr<platform::FormShell> shell{briefing::MakeFrmCampaignShell(*forms)};
    CampaignShellFixture() { shell->show(); }
};

TEST(CampaignShell, ControlsNamedAndPlacedAsDesigned) {
    CampaignShellFixture s;
    EXPECT_EQ(s.shell->windowTitle(), "Campaign Window");
    EXPECT_EQ(s.shell->size(), QSize(687, 311));
    EXPECT_EQ(s.shell->minimumSize(), s.shell->maximumSize());
    EXPECT_FALSE(s.shell->windowFlags() & Qt::WindowMinimizeButtonHint);
    auto* back = s.shell->findChild<QLabel*>("lblback");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->geometry(), QRect(59, 281, 57, 25));
    EXPECT_EQ(back->font().pixelSize(), 16);
    EXPECT_TRUE(back->font().bold());
    EXPECT_EQ(s.shell->findChild<QLabel*>("Label1")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    auto* desc = s.shell->findChild<QLabel*>("lbldesc0");
    EXPECT_TRUE(desc->wordWrap());
    EXPECT_EQ(desc->palette().color(QPalette::WindowText), QColor(128, 255, 128));
    EXPECT_EQ(s.shell->findChild<QWidget*>("imgtank2")->geometry(), QRect(464, 40, 207, 104));

    // The frames are drawn in green on black.
    const QImage shot = s.shell->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(8, 100)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(shot.pixel(9, 100)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(shot.pixel(10, 100)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(300, 5)), QColor(0, 0, 0));
}

TEST(CampaignShell, OnlyThePictureAndTheLabelsOwnBoxReact) {
    CampaignShellFixture s;
    for (const QPoint p : {QPoint(300, 90), QPoint(550, 90), QPoint(570, 292), QPoint(100, 200), QPoint(50, 292),
                           QPoint(120, 292), QPoint(10, 45)}) {
        ClickAt(*s.shell, p);
        EXPECT_TRUE(s.presenter.calls.empty()) << p.x() << "," << p.y();
    }
    ClickAt(*s.shell, {60, 90}, Qt::RightButton);
    EXPECT_TRUE(s.presenter.calls.empty()) << "a click comes from the left button only";

    ClickAt(*s.shell, {62, 292});
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"hide frmCampaign", "show frmsprite"}));
    s.forms->Show(FormId::frmCampaign);
    s.presenter.calls.clear();
    ClickAt(*s.shell, {60, 90});
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"hide frmCampaign", "show frmBriefing"}));
}

// Pixels of shot inside line that are not the frames' green.
int OffGreen(const QImage& shot, const QRect& line) {
    int off = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            if (QColor(shot.pixel(x, y)) != QColor(0, 255, 0)) ++off;
    return off;
}

TEST(CampaignShell, EveryFrameShowsAllFourSidesOverPicturesAndLabels) {
    CampaignShellFixture s;
    const QImage shot = s.shell->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(687, 311));

    // A frame of 209 x 105 at (x, y) is drawn as a rectangle through the
    // middle of its 2-pixel border, from (x + 1, y + 1) to (x + 208, y + 104),
    // so its border covers columns x to x + 208 and rows y to y + 104: the top
    // side is rows y and y + 1, the bottom rows y + 103 and y + 104, the left
    // side columns x and x + 1, the right columns x + 207 and x + 208.
    struct Frame {
        std::size_t index;
        const char* what;
        int x, y;
    };
    const Frame frames[] = {
        {0, "first picture", 8, 40},         {2, "second picture", 232, 40},
        {5, "third picture", 464, 40},       {1, "first description", 8, 152},
        {3, "second description", 232, 152}, {4, "third description", 464, 152},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "shpborder(" << f.index << "), the " << f.what << "'s frame");
        EXPECT_EQ(OffGreen(shot, QRect(f.x, f.y, 209, 2)), 0) << "top";
        EXPECT_EQ(OffGreen(shot, QRect(f.x, f.y + 103, 209, 2)), 0) << "bottom";
        EXPECT_EQ(OffGreen(shot, QRect(f.x, f.y, 2, 105)), 0) << "left";
        EXPECT_EQ(OffGreen(shot, QRect(f.x + 207, f.y, 2, 105)), 0) << "right";
    }
    // Two pixels wide, no more: the first picture stands clear of its frame's
    // left side, so the black ground shows on either side of it.
    EXPECT_EQ(QColor(shot.pixel(7, 100)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(10, 100)), QColor(0, 0, 0));
}

// The descriptions fill their frames' boxes, under the frames: their text
// must keep clear of the side lines and the top line, or every line loses its
// first letter, and two pixels of black inside them, or its letters merge
// into them.
TEST(CampaignShell, TheDescriptionsTextKeepsTwoPixelsClearOfItsFramesLines) {
    CampaignShellFixture s;
    auto* frames = s.shell->findChild<QWidget*>("frames");
    ASSERT_NE(frames, nullptr);
    frames->hide();  // what lies under the frames
    const QImage shot = s.shell->grab().toImage();
    for (const char* name : {"lbldesc0", "lbldesc1", "lbldesc2"}) {
        auto* label = s.shell->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        const QRect box = label->geometry();
        auto inked = [&](const QRect& area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (QColor(shot.pixel(x, y)) != QColor(0, 0, 0)) ++n;
            return n;
        };
        // The label shares its frame's left, top and width: the lines are its
        // two outer columns on either side and its two top rows.
        const int w = box.width(), h = box.height();
        EXPECT_EQ(inked({box.left(), box.top(), 2, h}), 0) << name << ": text under the left line";
        EXPECT_EQ(inked({box.right() - 1, box.top(), 2, h}), 0) << name << ": text under the right line";
        EXPECT_EQ(inked({box.left(), box.top(), w, 2}), 0) << name << ": text under the top line";
        EXPECT_EQ(inked({box.left() + 2, box.top(), 2, h}), 0) << name << ": text against the left line";
        EXPECT_EQ(inked({box.right() - 3, box.top(), 2, h}), 0) << name << ": text against the right line";
        EXPECT_EQ(inked({box.left(), box.top() + 2, w, 2}), 0) << name << ": text against the top line";
        EXPECT_GT(inked(box.adjusted(4, 4, -4, 0)), 0) << name << ": no text shown";
    }
}

// The frames lie over the pictures but are shapes, which take no clicks.
TEST(CampaignShell, AClickOnAFrameLineOverAPictureReachesThePicture) {
    CampaignShellFixture s;
    const struct {
        QPoint onLine;
        const char* picture;
    } lines[] = {{{60, 40}, "imgtank0"}, {{200, 41}, "imgtank0"}, {{232, 90}, "imgtank1"},
                 {{300, 143}, "imgtank1"}, {{465, 40}, "imgtank2"}};
    for (const auto& l : lines) {
        const QWidget* under = s.shell->childAt(l.onLine);
        ASSERT_NE(under, nullptr) << l.picture;
        EXPECT_EQ(under->objectName(), l.picture) << l.onLine.x() << "," << l.onLine.y();
    }
    ClickAt(*s.shell, {60, 40});
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"hide frmCampaign", "show frmBriefing"}));
}

TEST(CampaignShell, TheCloseBoxIsRefusedAndLeadsBackToTheGame) {
    CampaignShellFixture s;
    EXPECT_FALSE(s.shell->close());
    EXPECT_TRUE(s.forms->Loaded(FormId::frmCampaign));
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"hide frmCampaign", "show frmsprite"}));
}

}  // namespace
