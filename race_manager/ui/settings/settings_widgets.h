#pragma once

#include <QColor>
#include <QString>

class QComboBox;

namespace settingsui {

// Settings colours are 0x00BBGGRR; the widgets work in QColor.
QColor colourFromBgr(quint32 bgr);
quint32 bgrFromColour(const QColor& colour);

// The named colours of the font colour list, in list order.
void fillColourList(QComboBox* combo);

// The port access choices of the interface tab: item data is the kind
// ("sim", "ppdev", "raw", "evdev").
void fillBackendList(QComboBox* combo);

} // namespace settingsui
