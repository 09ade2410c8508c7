#pragma once
// Small value types shared by the whole ui model: colours, key codes, shift masks, geometry.
#include <cstdint>

namespace ui {

// Colours are the 0x00BBGGRR longs the business code stores and compares (white 16777215).
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
namespace colors {
constexpr Color Black = rgb(0, 0, 0);
constexpr Color White = rgb(255, 255, 255);
constexpr Color Navy = rgb(0, 0, 128);
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color Green = rgb(0, 128, 0);
constexpr Color Grey = rgb(128, 128, 128);
constexpr Color ButtonFace = rgb(212, 208, 200);  // the window background of dialogs
constexpr Color ReadOnlyGreen = 15004891;         // background of read-only fields
constexpr Color LockedCell = 14939355;            // background of locked grid cells
}  // namespace colors

// Key codes (virtual keys as the forms compare them) and KeyAscii values.
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
              Insert = 45, Delete = 46;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
              F10 = 121, F11 = 122, F12 = 123;
constexpr int A = 65, M = 77, Z = 90, D0 = 48, D9 = 57;
}  // namespace keys

// Shift argument of KeyDown: a bit mask.
namespace shiftmask {
constexpr int None = 0, Shift = 1, Ctrl = 2, Alt = 4;
}

// Position and size in twips (15 twips = 1 pixel at 96 dpi). `set` is false when the control
// has no geometry and is laid out automatically.
struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
    bool set = false;
};

constexpr int TwipsPerPixel = 15;

enum class Alignment { Left, Right, Center };

// Mouse pointer of a form or the whole screen (the hourglass around loads and saves).
enum class MousePointer { Default, Hourglass };

}  // namespace ui
