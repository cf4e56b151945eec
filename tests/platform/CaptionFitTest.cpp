// Captions narrowed just enough to fit the boxes they were laid out for.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/CaptionFit.h"
#include "platform/ShellWidgets.h"

namespace {

using platform::FittedFont;
using platform::TextFits;

int Stretch(const QFont& font) { return font.stretch() == QFont::AnyStretch ? 100 : font.stretch(); }

QFont WithStretch(QFont font, int stretch) {
    font.setStretch(stretch);
    return font;
}

TEST(CaptionFit, ACaptionIsNarrowedOnlyAsFarAsItsBoxNeeds) {
    const QFont design = platform::DesignFont();
    struct Case {
        const char* text;
        QSize room;
        int flags;
        bool narrowed;
    };
    const Case cases[] = {
        {"Boss Level", {85, 17}, 0, false},
        {"Un-Set Damaning Special", {101, 21}, Qt::TextShowMnemonic, true},
        // Two lines fit a box two lines high; one line high, it must narrow
        // onto one line.
        {"Set Damage Area", {75, 25}, Qt::TextWordWrap, false},
        {"Set Damage Area", {80, 13}, Qt::TextWordWrap, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QFont shown = FittedFont(design, c.text, c.room, c.flags);
        EXPECT_TRUE(TextFits(shown, c.text, c.room, c.flags));
        EXPECT_EQ(Stretch(shown) < 100, c.narrowed) << Stretch(shown);
        if (c.narrowed) {
            EXPECT_FALSE(TextFits(WithStretch(design, Stretch(shown) + 1), c.text, c.room, c.flags));
        }
        EXPECT_EQ(shown.family(), design.family());
        EXPECT_EQ(shown.pixelSize(), design.pixelSize());
    }
}

TEST(CaptionFit, WhatNarrowingCannotMendIsNarrowedNoFurtherThanTheLeast) {
    const QFont design = platform::DesignFont();
    // Too tall for its box on one line: narrower letters would not help.
    EXPECT_EQ(Stretch(FittedFont(design, "Boss Level", {20, 5}, 0)), 100);
    // Far too wide even at the narrowest.
    const QFont narrowest = FittedFont(design, QString(40, 'W'), {20, 20}, 0);
    EXPECT_EQ(Stretch(narrowest), platform::kNarrowestStretch);
}

// A window whose controls are fitted whenever they paint, including those
// made after it and those inside its other controls.
TEST(CaptionFit, AWindowFitsItsControlsWhenTheirCaptionsChange) {
    QWidget window;
    window.resize(300, 100);
    platform::UseDesignFont(window);
    auto* label = new QLabel("Current Position:", &window);
    label->setGeometry(0, 0, 81, 17);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* group = new QWidget(&window);
    group->setGeometry(0, 20, 300, 80);
    auto* box = new QCheckBox("Align With Bottem", group);
    box->setGeometry(0, 0, 105, 17);
    window.show();
    window.grab();

    EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans");
    EXPECT_LT(Stretch(label->font()), 100);
    EXPECT_TRUE(label->font().bold()) << "narrowed from the label's own font";
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), 81);

    // The check box's text has its box less the indicator and its spacing.
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                          box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    EXPECT_LT(Stretch(box->font()), 100);
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), 105 - indicator);

    label->setText("0");
    window.grab();
    EXPECT_EQ(Stretch(label->font()), 100) << "a short caption is shown in the design font again";
    EXPECT_TRUE(label->font().bold());

    box->setGeometry(0, 0, 200, 17);
    window.grab();
    EXPECT_EQ(Stretch(box->font()), 100) << "a wider box needs no narrowing";

    // A dialog the window opens lays its captions out itself.
    QWidget dialog(&window, Qt::Dialog);
    auto* question = new QLabel("Insert file name", &dialog);
    question->setGeometry(0, 0, 30, 17);
    dialog.grab();
    EXPECT_EQ(Stretch(question->font()), 100);
}

}  // namespace
