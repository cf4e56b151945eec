#pragma once
// The state of a window's designed controls, kept in plain structs so that a
// window's logic and its tests need no widget. A Qt shell shows this state and
// forwards its controls' events to the logic. Positions and sizes are pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace platform {

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
};

// Sets where a control stands, as a window's design lays it out.
inline void Place(Bounds& c, int left, int top, int width, int height) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
}

struct Control : Bounds {
    bool Visible = true;
    bool Enabled = true;
    int TabIndex = -1;  // -1: takes no focus
};

struct LabelControl : Control {
    std::string Caption;
    std::uint32_t ForeColor = 0xFF000000u;
    std::uint32_t BackColor = 0xFFF0F0F0u;
    bool BackTransparent = false;
};

struct CommandButton : Control {
    std::string Caption;
};

struct TextBox : Control {
    std::string Text;
    int MaxLength = 0;  // 0: no limit
    bool Locked = false;
};

struct CheckBox : Control {
    std::string Caption;
    std::int16_t Value = 0;  // 0 unticked, 1 ticked
};

struct ListBox : Control {
    std::vector<std::string> Items;
    int ListIndex = -1;  // -1: nothing selected
    bool Locked = false;
};

struct ComboBox : Control {
    std::string Text;
    std::vector<std::string> Items;
};

struct HScrollBar : Control {
    int Min = 0;
    int Max = 32767;
    int SmallChange = 1;
    int LargeChange = 1;
    int Value = 0;
};

// An image or picture box: shows a picture (or nothing) at its place.
struct ImageControl : Control {
    const Surface* Picture = nullptr;
    bool Stretch = false;
};

struct ShapeControl : Control {
    std::uint32_t BorderColor = 0xFF000000u;
    std::uint32_t FillColor = 0xFF000000u;
    bool Filled = false;
    bool Rounded = false;
};

struct LineControl {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::uint32_t BorderColor = 0xFF000000u;
    bool Visible = true;
};

struct MenuItem {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
};

struct Timer {
    int Interval = 0;  // milliseconds
    bool Enabled = false;
};

}  // namespace platform
