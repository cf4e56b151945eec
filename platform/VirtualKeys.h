#pragma once
// Key events in the vocabulary the game's handlers speak: virtual-key codes
// and the shift-state bits held after the event.
#include <cstdint>

class QKeyEvent;

namespace platform {

namespace vk {
inline constexpr std::int16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
                              Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38,
                              Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112, F2 = 113, F3 = 114,
                              F12 = 123;
}  // namespace vk

inline constexpr std::int16_t kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

// The virtual-key code of a Qt key (letters and digits keep their upper-case
// character codes); 0 for keys without one.
std::int16_t VirtualKeyFromQt(int qtKey);

struct KeyInfo {
    std::int16_t KeyCode = 0;
    std::int16_t Shift = 0;
    bool Deliver = true;  // false for events no handler may see
};

// Translates a key press or release. The shift state counts a modifier key
// as held after its own press and as released after its own release. The
// release events that auto-repeat sends between repeated presses are not
// delivered: a held key only repeats its key-down.
KeyInfo TranslateKeyEvent(const QKeyEvent& event);

}  // namespace platform
