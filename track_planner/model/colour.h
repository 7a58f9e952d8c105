#pragma once

#include <QColor>
#include <cstdint>

// Colours are 24-bit values $BBGGRR: red in the low byte, blue in the high
// byte ($FF0000 is blue). They are converted to QColor only when drawing.
using Colour = std::uint32_t;

// A pen or brush given this value draws or fills nothing.
constexpr Colour NoColour = 0x1FFFFFFF;

constexpr Colour bgr(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr bool isNoColour(Colour c) {
    return c == NoColour;
}

inline QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline Colour fromQColor(const QColor& q) {
    return bgr(q.red(), q.green(), q.blue());
}

// The four board colours a circuit offers.
constexpr Colour BoardWhite = 0xFFFFFF;
constexpr Colour BoardGrey = 0xA0A0A0;
constexpr Colour BoardGreen = 0x60A060;
constexpr Colour BoardBrown = 0x7090A0;
