// Every window of the program as its user sees it on the offscreen platform:
// each caption readable in the box the design gives it, in the font it is
// shown in, and the check boxes in their designed colours.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "FormsFixture.h"
#include "briefing/FrmBriefing.h"
#include "briefing/qt/BriefingShells.h"
#include "editor/qt/EditorShells.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"

namespace {

// The seven windows, each loaded and shown in its designed state.
struct ProgramWindows : testing_support::FormsFixture {
    game::QtGameHost qtHost;
    std::vector<std::unique_ptr<QWidget>> windows;

    ProgramWindows() {
        prompts.answers = {"captions"};  // the editor's level name
        for (FormId id : {FormId::frmeditor, FormId::frmBossEditor, FormId::frmBriefing, FormId::frmCampaign,
                          FormId::frmbeditor})
            forms->Show(id);
        windows.emplace_back(std::make_unique<game::GameWindow>(*game, qtHost));
        windows.emplace_back(editor::MakeFrmEditorShell(*forms));
        windows.emplace_back(editor::MakeFrmOptionsShell(*forms));
        windows.emplace_back(editor::MakeFrmBossEditorShell(*forms));
        windows.emplace_back(briefing::MakeFrmBriefingShell(*forms));
        windows.emplace_back(briefing::MakeFrmCampaignShell(*forms));
        windows.emplace_back(briefing::MakeFrmBEditorShell(*forms));
        for (auto& window : windows) window->show();
        // The briefing's "Play Level" comes at the briefing's end.
        forms->frmBriefing().cmdPlay.Visible = true;
        platform::FormShell::SyncAll();
    }

    QWidget& Window(const QString& name) {
        for (auto& window : windows)
            if (window->objectName() == name) return *window;
        throw std::runtime_error("no window " + name.toStdString());
    }
};

// Where a control lays its caption out, in its own coordinates: a check box's
// or an option's text has its box less the indicator and the spacing after it.
std::optional<QRect> TextRoom(QWidget& control) {
    QStyle& style = *control.style();
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        return box->rect().adjusted(style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                                        style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box),
                                    0, 0, 0);
    }
    if (auto* option = qobject_cast<QRadioButton*>(&control)) {
        return option->rect().adjusted(style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                                           style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option),
                                       0, 0, 0);
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        QStyleOptionButton drawn;
        drawn.initFrom(button);
        return style.subElementRect(QStyle::SE_PushButtonContents, &drawn, button);
    }
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->contentsRect();
    return std::nullopt;
}

// Controls that paint their whole box, hiding what lies beneath.
bool Opaque(const QWidget& w) {
    return w.autoFillBackground() || qobject_cast<const QPushButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QScrollBar*>(&w);
}

// Why the window does not show all of text, drawn at place in control's
// coordinates: cut off by the window or a control around it, or covered by
// an opaque control stacked above. Empty when it shows it all.
std::string Hidden(QWidget& control, QRect place, QWidget& window) {
    for (QWidget* w = &control; w != &window; w = w->parentWidget()) {
        place.translate(w->pos());
        QWidget& parent = *w->parentWidget();
        if (!parent.rect().contains(place)) return "cut off by " + parent.objectName().toStdString();
        const QObjectList& siblings = parent.children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && above->isVisibleTo(&window) && Opaque(*above) && above->geometry().intersects(place))
                return "covered by " + above->objectName().toStdString();
        }
    }
    return {};
}

Qt::Alignment TextAlignment(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->alignment();
    if (qobject_cast<const QPushButton*>(&control)) return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The room text takes in font, laid out in lines at most width wide (wider
// where a word is), from the top of its first line to the bottom of its last
// line's letters: lines stand a little further apart than their letters reach.
QSize TextSize(const QFont& font, const QString& text, int width, int flags) {
    const QFontMetrics metrics(font);
    const int align = Qt::AlignLeft | Qt::AlignTop;
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, width, 1 << 16), flags | align, text);
    const int lineGap = metrics.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), align, "X").height() - metrics.height();
    return {laidOut.width(), laidOut.height() - std::max(lineGap, 0)};
}

int Stretch(const QFont& font) { return font.stretch() == QFont::AnyStretch ? 100 : font.stretch(); }

// The design itself runs this caption past the window's right edge.
const std::set<std::pair<QString, QString>> kCutByDesign = {{"frmoptions", "lblmisc1"}};

TEST(WindowCaptions, EveryCaptionFitsItsDesignedBoxInTheFontItIsShownIn) {
    ProgramWindows program;
    for (auto& window : program.windows) {
        int measured = 0;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(control);
            const auto* button = qobject_cast<QAbstractButton*>(control);
            const QString text = label ? label->text() : button ? button->text() : QString();
            const std::optional<QRect> room = TextRoom(*control);
            if (text.isEmpty() || !room) continue;
            if (kCutByDesign.count({window->objectName(), control->objectName()})) continue;
            control->grab();  // painted as the window paints it
            ++measured;

            const int flags = (label && label->wordWrap() ? int(Qt::TextWordWrap) : 0) |
                              (button ? int(Qt::TextShowMnemonic) : 0);
            const QSize needed = TextSize(control->font(), text, room->width(), flags);
            const QRect place = QStyle::alignedRect(Qt::LeftToRight, TextAlignment(*control), needed, *room);
            const std::string hidden = Hidden(*control, place, *window);
            EXPECT_TRUE(needed.width() <= room->width() && needed.height() <= room->height() && hidden.empty())
                << window->objectName().toStdString() << " " << control->objectName().toStdString() << " \""
                << text.toStdString() << "\" needs " << needed.width() << " x " << needed.height() << " of "
                << room->width() << " x " << room->height() << " at stretch " << Stretch(control->font()) << " "
                << hidden;
        }
        EXPECT_GT(measured, 0) << window->objectName().toStdString() << ": no caption found";
    }
}

// The reference lists are locked text boxes: each of their lines shows whole.
TEST(WindowCaptions, EveryLineOfALockedListShowsWhole) {
    ProgramWindows program;
    const auto lists = program.Window("frmBossEditor").findChildren<QPlainTextEdit*>();
    ASSERT_EQ(lists.size(), 3);
    for (QPlainTextEdit* list : lists) {
        list->grab();
        const QRect viewport = list->viewport()->rect();
        for (QTextBlock line = list->document()->begin(); line.isValid(); line = line.next()) {
            if (line.text().isEmpty()) continue;
            QTextCursor at(line);
            const QRect start = list->cursorRect(at);
            at.movePosition(QTextCursor::EndOfBlock);
            const QRect end = list->cursorRect(at);
            EXPECT_TRUE(viewport.contains(start) && viewport.contains(end))
                << list->objectName().toStdString() << " \"" << line.text().toStdString() << "\" from "
                << start.top() << " to " << end.bottom() << ", right " << end.right() << "; the box shows "
                << viewport.width() << " x " << viewport.height();
        }
    }
}

TEST(WindowColours, CheckBoxesShowGreenTextOnBlack) {
    ProgramWindows program;
    std::vector<QCheckBox*> boxes{program.Window("frmBossEditor").findChild<QCheckBox*>("chkBossLevel")};
    for (int i = 0; i < 15; ++i)
        boxes.push_back(program.Window("frmbeditor").findChild<QCheckBox*>(QString("chkHero%1").arg(i)));
    for (QCheckBox* box : boxes) {
        ASSERT_NE(box, nullptr);
        const QImage shot = box->grab().toImage();
        QStyleOptionButton drawn;
        drawn.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &drawn, box);
        int ground = 0, text = 0, other = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (indicator.contains(x, y)) continue;
                const QColor c = shot.pixelColor(x, y);
                // Green letters smoothed onto black keep no red and no blue.
                if (c.red() != 0 || c.blue() != 0) ++other;
                else if (c.green() == 0) ++ground;
                else if (c.green() >= 200) ++text;
            }
        }
        const std::string name = box->objectName().toStdString();
        EXPECT_EQ(other, 0) << name << ": neither black nor green";
        EXPECT_GT(ground, shot.width() * shot.height() / 2) << name << ": no black ground";
        EXPECT_GT(text, 10) << name << ": no green text";
    }
}

}  // namespace
