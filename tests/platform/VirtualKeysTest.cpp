/*
 * Checks how Qt key events become the program's key codes and modifier state. One suite maps
 * single Qt keys to virtual key codes, a second builds key events with the modifiers the window
 * system reports and checks the Shift value handed on, and a last test checks which auto-repeated
 * events are delivered. Each case's name labels both its generated test name and its printed
 * value.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/VirtualKeys.h"

namespace {

using platform::TranslateKeyEvent;

// vk is the expected code; a Qt key without a counterpart, such as the media key below, must
// translate to 0.
struct KeyCase {
    const char* name;
    int qtKey;
    std::int16_t vk;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class VirtualKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKey, TranslatesTheQtKey) { EXPECT_EQ(platform::VirtualKeyFromQt(GetParam().qtKey), GetParam().vk); }

// The naming lambda turns each case's name into the test name, so names must stay unique and be
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKey,
    ::testing::Values(KeyCase{"Return", Qt::Key_Return, 13}, KeyCase{"KeypadEnter", Qt::Key_Enter, 13},
                      KeyCase{"Shift", Qt::Key_Shift, 16}, KeyCase{"Ctrl", Qt::Key_Control, 17},
                      KeyCase{"Alt", Qt::Key_Alt, 18}, KeyCase{"Esc", Qt::Key_Escape, 27},
                      KeyCase{"Space", Qt::Key_Space, 32}, KeyCase{"Left", Qt::Key_Left, 37},
                      KeyCase{"Up", Qt::Key_Up, 38}, KeyCase{"Right", Qt::Key_Right, 39},
                      KeyCase{"Delete", Qt::Key_Delete, 46}, KeyCase{"X", Qt::Key_X, 88}, KeyCase{"Z", Qt::Key_Z, 90},
                      KeyCase{"F1", Qt::Key_F1, 112}, KeyCase{"F2", Qt::Key_F2, 113}, KeyCase{"F3", Qt::Key_F3, 114},
                      KeyCase{"F12", Qt::Key_F12, 123}, KeyCase{"Digit", Qt::Key_5, 53},
                      KeyCase{"Unknown", Qt::Key_MediaPlay, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected shift holds bits 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift with Ctrl gives 3
// and Alt alone gives 4.
struct ShiftCase {
    const char* name;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers reported;  // as the window system reports them
    std::int16_t shift;              // as the handlers must see them
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

class ShiftState : public ::testing::TestWithParam<ShiftCase> {};

// The event's own modifier key overrides what is reported for it: a Shift press reported without
// Shift still yields 1, a Shift release reported with it yields 0, and a Ctrl release with Shift
// and Ctrl reported leaves only Shift, 1.
TEST_P(ShiftState, IsTheStateHeldAfterTheEvent) {
    const ShiftCase& c = GetParam();
    const QKeyEvent event(c.type, c.key, c.reported);
    EXPECT_EQ(TranslateKeyEvent(event).Shift, c.shift);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, ShiftState,
    ::testing::Values(ShiftCase{"ShiftPressReportedWithout", QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 1},
                      ShiftCase{"ShiftPressReportedWith", QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 1},
                      ShiftCase{"ShiftReleaseReportedWith", QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, 0},
                      ShiftCase{"ShiftF1", QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier, 1},
                      ShiftCase{"ShiftCtrlF1", QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier,
                                3},
                      ShiftCase{"AltX", QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, 4},
                      ShiftCase{"CtrlReleaseWithShiftHeld", QEvent::KeyRelease, Qt::Key_Control,
                                Qt::ShiftModifier | Qt::ControlModifier, 1},
                      ShiftCase{"PlainRelease", QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A repeated release is dropped while a repeated press is still delivered with the key's code, 13
// for Return, so a held key reads as one press that repeats and one final release.
TEST(AutoRepeat, OnlyTheKeyDownRepeats) {
    const QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
    const QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    const QKeyEvent realRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), false);
    EXPECT_FALSE(TranslateKeyEvent(repeatedRelease).Deliver);
    EXPECT_TRUE(TranslateKeyEvent(repeatedPress).Deliver);
    EXPECT_TRUE(TranslateKeyEvent(realRelease).Deliver);
    EXPECT_EQ(TranslateKeyEvent(repeatedPress).KeyCode, 13);
}

}  // namespace
