#pragma once

#include <QColor>
#include <QString>

class QComboBox;

namespace settingsui {

// The named colours of the font colour list, in list order.
void fillColourList(QComboBox* combo);

// The port access choices of the interface tab: item data is the kind
// ("sim", "ppdev", "raw", "evdev").
void fillBackendList(QComboBox* combo);

} // namespace settingsui
