#pragma once

#include <QColor>
#include <cstdint>

// Colours as the models and the files keep them: 0x00BBGGRR (red in the low
// byte, $FF0000 is blue). They become QColor only when drawn.
using TColor = std::uint32_t;

// A pen or brush of this colour draws or fills nothing.
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;

constexpr TColor rgbColour(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int redOf(TColor c) {
    return int(c & 0xFF);
}
constexpr int greenOf(TColor c) {
    return int((c >> 8) & 0xFF);
}
constexpr int blueOf(TColor c) {
    return int((c >> 16) & 0xFF);
}

inline QColor toQColor(TColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline QRgb toQRgb(TColor c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}
inline TColor fromQRgb(QRgb rgb) {
    return rgbColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
inline TColor fromQColor(const QColor& c) {
    return rgbColour(c.red(), c.green(), c.blue());
}
