/*
 * Derives what the window shows from the state of a circuit: the smallest zoom, the start point,
 * the texts and the state of the tools. Nothing here changes the circuit. ComputeToolStates writes
 * its rules one after another into a single map, and a later rule overrides an earlier one, so the
 * order of its blocks decides the result. An enabled value that no rule sets stays unset, which is
 * not the same as false.
 */
#include "model/refresh_logic.h"

#include <algorithm>
#include <cmath>

#include "model/circuit.h"
#include "model/lanes.h"
#include "model/rounding.h"
#include "texts/text_table.h"

int ComputeMinZoom(int workWidth, int workHeight) {
    // A work area of 12000 x 12000 gives an area of 36 and so zoom 7; 3000 x 3000 gives 2, which
    // is raised to 3.
    const double area = (workWidth / 2000.0) * (workHeight / 2000.0);
    return std::max(Trunc(std::sqrt(std::max(area, 0.0))) + 1, 3);
}

QPoint EmptyStartPoint(const TCircuit& circuit, int workWidth, int workHeight, QSize viewport,
                       QPoint scroll) {
    const double zoom = circuit.Zoom > 0 ? circuit.Zoom : 1.0;
    // A grid of 0 or less would divide by zero; such a grid is never drawn.
    const int grid = circuit.GridSize > 0 ? circuit.GridSize : 200;
    auto axis = [&](int work, int view, int pos) {
        // Zoom is millimetres per pixel, so visible and pos are pixels and centre is millimetres.
        // With work 6000, zoom 5, view 800, pos 100 and grid 200, visible is 800, centre is 2500
        // and the result 2400. A work area smaller than the viewport is centred on itself.
        const double visible = std::min(work / zoom, double(view));
        const double centre = (visible / 2 + pos) * zoom;
        return Trunc(centre / grid) * grid;
    };
    return {axis(workWidth, viewport.width(), scroll.x()),
            axis(workHeight, viewport.height(), scroll.y())};
}

QString CircuitSizeText(const TCircuit& circuit) {
    return SizeText(circuit.GetBounds());
}

QString LaneLengthsText(const TCircuit& circuit) {
    const std::array<double, 8> lanes = LaneLengths(circuit);
    auto cm = [](double mm) { return QString::number(rnd(mm / 10)); };
    if (circuit.SingleRacing)
        return cm(lanes[0]) + QStringLiteral(" cm");
    const int n = std::clamp(2 * int(circuit.LaneFactor), 2, 8);
    QString text = cm(lanes[0]);
    // Each further length brings its own trailing space, so the unit is added without one: 5123
    // and 4980 mm give 512 + 498 cm.
    for (int j = 1; j < n; ++j)
        text += QStringLiteral(" + ") + cm(lanes[j]) + u' ';
    return text + QStringLiteral("cm");
}

QString UntitledName(int language, int counter) {
    return Text(language, 73) + u' ' + QString::number(counter);
}

namespace {

bool isChicanePart(int type) {
    return type == StartingChicane || type == StraightChicane || type == CurvedChicane;
}

// The three chicane tools for a circuit with 0 < Count < 300.
void chicaneRules(const TCircuit& c, ToolStates& s) {
    auto set = [&](bool b28, bool b45, bool b46) {
        s["ToolButton28"].enabled = b28;
        s["ToolButton45"].enabled = b45;
        s["ToolButton46"].enabled = b46;
    };
    // Button 28 is on unless the selected piece and the next one are both chicane parts; in that
    // case 45 is on instead, and 46 too when the lane factor is 1.
    const int i = c.FirstSelected();
    if (i == 0)
        return set(false, false, false);
    const TTrack& p = c.Piece(i);
    if (p.ReplaceMark)
        return set(false, false, false);
    if (p.IsNinco(c.LaneFactor))
        return set(false, false, false);
    if (!isChicanePart(p.TrackType))
        return set(true, false, false);
    // Testing for the last piece first keeps Piece(i + 1) within the circuit.
    if (i == c.Count() || !isChicanePart(c.Piece(i + 1).TrackType))
        return set(true, false, false);
    set(false, true, c.LaneFactor == 1);
}

// Holds the same tools that the branch for a circuit with room sets, so that none is left without
// a state when the circuit is full.
const char* const kInsertTools[] = {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton27",
                                    "ToolButton29", "ToolButton30", "ToolButton31", "ToolButton32",
                                    "ToolButton34", "ToolButton22", "ToolButton21", "ToolButton28",
                                    "ToolButton45", "ToolButton46"};

} // namespace

ToolStates ComputeToolStates(const TCircuit& c, const TCircuit& clipboard, double minZoom) {
    ToolStates s;
    const int count = c.Count();
    const bool selection = c.SelFirst != 0;

    // Menu items.
    s["SelectAll1"].enabled = count >= 1;
    s["CopyTrack1"].enabled = selection;
    s["CutTrack1"].enabled = selection;
    s["PasteTrack1"].enabled = clipboard.Count() > 0 && selection;

    // Row 1 and 2: a full circuit takes no more pieces.
    if (count >= MaxPieces) {
        for (const char* name : kInsertTools)
            s[name].enabled = false;
    } else {
        for (const char* name :
             {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton27", "ToolButton29",
              "ToolButton30", "ToolButton31", "ToolButton32", "ToolButton34"})
            s[name].enabled = true;
        const bool hasStartingStraight = c.HasType(StartingStraight);
        s["ToolButton21"].enabled = !hasStartingStraight;
        s["ToolButton22"].enabled = !hasStartingStraight;
        if (count > 0)
            chicaneRules(c, s);
        else {
            s["ToolButton28"].enabled = false;
            s["ToolButton45"].enabled = false;
            s["ToolButton46"].enabled = false;
        }
    }
    // Row 3 and 4.
    if (count == 0) {
        // Overrides the true set above. The zoom buttons 8 and 10 get no state while the circuit
        // is empty.
        s["ToolButton34"].enabled = false;
    } else {
        // The limits add up: lane factor 2 turns off 32 and 34, factor 3 also 31, and factor 4
        // also 30.
        if (c.LaneFactor > 1) {
            s["ToolButton32"].enabled = false;
            s["ToolButton34"].enabled = false;
        }
        if (c.LaneFactor > 2)
            s["ToolButton31"].enabled = false;
        if (c.LaneFactor > 3)
            s["ToolButton30"].enabled = false;
        s["ToolButton8"].enabled = c.Zoom != 20;
        s["ToolButton10"].enabled = c.Zoom != minZoom;
    }
    // Row 5.
    s["Close1"].enabled = count != 0;
    s["ToolButton6"].enabled = count != 0;
    // Row 6: single racing needs NINCO pieces at both ends.
    {
        bool ok = false;
        if (count > 0) {
            // A circuit already in single racing skips the room test, so its button stays enabled
            // with more than 284 pieces as long as both end pieces have the NINCO width.
            const bool room = c.LaneFactor == 1 && count <= 284;
            ok = (room || c.SingleRacing) && c.Piece(1).Width == NincoWidth &&
                 c.LastPiece().Width == NincoWidth;
        }
        s["ToolButton59"] = {ok, c.SingleRacing != 0};
    }
    // Row 7.
    s["ToolButton5"].checked = c.ShowColourCode != 0;
    s["ToolButton18"].checked = c.ShowGrid != 0;
    // Row 8: between two chicane pieces only the chicane tools and the
    // changeover fit.
    if (s["ToolButton45"].enabled.value_or(false)) {
        // Has to follow the insert rules, which turned these tools on. In a full circuit button 45
        // is false and this block does nothing.
        for (const char* name :
             {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton29", "ToolButton30",
              "ToolButton31", "ToolButton32", "ToolButton34", "ToolButton22"})
            s[name].enabled = false;
    }
    // Row 9.
    const bool hasTemplate = !c.TemplateFile.isEmpty();
    // ShowTemplate can be set without a template file; the button is then neither enabled nor
    // checked.
    s["ToolButton42"] = {hasTemplate, hasTemplate && c.ShowTemplate != 0};
    return s;
}
