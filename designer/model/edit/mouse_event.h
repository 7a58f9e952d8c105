#pragma once

// A mouse event of a canvas as the edit modes see it: the button that went
// down or up, the shift state (keys and buttons held) and the canvas pixel.
enum MouseButton { mbLeft, mbRight, mbMiddle };

enum ShiftKey : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using ShiftState = unsigned; // ShiftKey bits

struct MouseEvent {
    MouseButton Button = mbLeft; // meaningless for moves
    ShiftState Shift = 0;
    int X = 0;
    int Y = 0;
};
