/*
 * Turns Qt key codes and key events into virtual-key codes and a bit mask of held modifiers.
 * VirtualKeyFromQt maps a code through contiguous ranges first and then a switch over single keys.
 * TranslateKeyEvent uses it for the key code, builds the mask from the event's modifier flags, and
 * then corrects the mask when the key is itself a modifier.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

namespace platform {

std::int16_t VirtualKeyFromQt(int qtKey) {
    // Letters, digits and F1 to F24 are contiguous in Qt, so the offset from the range's start
    // gives the code; e.g. Qt::Key_F3 is two past Key_F1, giving 112 + 2 = 114.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::int16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::int16_t>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<std::int16_t>(vk::F1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: case Qt::Key_AltGr: return vk::Menu;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    default: return 0;
    }
}

KeyInfo TranslateKeyEvent(const QKeyEvent& event) {
    KeyInfo info;
    const bool press = event.type() == QEvent::KeyPress;
    // Only an auto-repeated release is withheld; auto-repeated presses still go out, so a held key
    // reports repeated key-downs.
    if (!press && event.isAutoRepeat()) info.Deliver = false;

    info.KeyCode = VirtualKeyFromQt(event.key());
    const Qt::KeyboardModifiers mods = event.modifiers();
    std::int16_t shift = 0;
    if (mods & Qt::ShiftModifier) shift |= kShiftMask;
    if (mods & Qt::ControlModifier) shift |= kCtrlMask;
    if (mods & Qt::AltModifier) shift |= kAltMask;
    // A modifier's own event: report the state after it, whatever the window
    // system reported.
    auto own = [&](std::int16_t mask) { shift = press ? (shift | mask) : (shift & ~mask); };
    switch (event.key()) {
    case Qt::Key_Shift: own(kShiftMask); break;
    case Qt::Key_Control: own(kCtrlMask); break;
    case Qt::Key_Alt: own(kAltMask); break;
    default: break;
    }
    info.Shift = shift;
    return info;
}

}  // namespace platform
