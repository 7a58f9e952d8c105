/*
 * Reads two numbers and moves the view only when both can be drawn, so it never ends up with half
 * an offset.
 */
#include "files/design/pan_offset.h"

#include "common/cp1252.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/numeric.h"
#include "model/views/p_panel.h"

QString ReadPanOffset(ValueLineReader& file, P_PANEL& view) {
    bool far = false;
    QByteArray refused;
    double offset[2];
    for (double& v : offset) {
        v = file.readReal();
        // The second value is read even after a bad first, keeping later reads in step; the first
        // refused line is kept.
        if (!far && !isDrawableOffset(v)) {
            far = true;
            refused = file.line();
        }
    }
    if (file.ranOut())
        return QString();
    if (far)
        return "Pan offset out of range in file " + file.fileName() + " (\"" +
               PrintableExcerpt(fromUtf8OrCp1252(refused)) + "\"): the view stays where it was!";
    view.OffsetX = float(offset[0]);
    view.OffsetY = float(offset[1]);
    return QString();
}
