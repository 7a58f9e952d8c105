/*
 * Appends fixed entries to two combo boxes, pairing each display text with item data that
 * identifies the choice; neither function clears the list first, so a second call would duplicate
 * its entries.
 */
#include "ui/settings/settings_widgets.h"

#include "common/colour.h"

#include <QComboBox>
#include <QPixmap>

namespace settingsui {

void fillColourList(QComboBox* combo) {
    struct Named {
        const char* name;
        quint32 bgr;
    };
    // Values are 0xBBGGRR, red in the lowest byte: Maroon, 0x000080, is red 128 with no green or
    // blue.
    static const Named colours[] = {
        {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
        {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
        {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
        {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
    };
    for (const Named& n : colours) {
        QPixmap swatch(16, 16);
        swatch.fill(toQColor(n.bgr));
        // The data stays the raw BGR number; only the swatch uses the converted colour.
        combo->addItem(QIcon(swatch), n.name, QVariant::fromValue(n.bgr));
    }
}

void fillBackendList(QComboBox* combo) {
    combo->addItem("Simulated track", "sim");
    combo->addItem("Parallel port device (ppdev)", "ppdev");
    combo->addItem("Raw port access (ioperm)", "raw");
    combo->addItem("Input device buttons (evdev)", "evdev");
}

} // namespace settingsui
