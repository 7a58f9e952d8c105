/*
 * Repaints whichever view is current, and holds the application's options. A repaint copies the
 * panel's switches into its Render context, paints, then tells the panel's control, if it has one,
 * that the picture changed. Outline drawing turns Render.Filled off for one pass and then restores
 * it from the panel, so the user's own switch is never touched.
 */
#include "model/app/a_appl.h"

#include "model/trig_tables.h"
#include "model/views/canvas_control.h"

#include <utility>

// LastUsedPath copies the member ProgramDir, since the parameter has been moved from by then; this
// relies on ProgramDir being declared first.
A_APPL::A_APPL(QString programDir)
    : ProgramDir(std::move(programDir)), LastUsedPath(ProgramDir), CosTable(::CosTable()),
      SinTable(::SinTable()) {
    Reset();
}

void A_APPL::Reset() {
    Metric = true;
    LastFiles = RecentFiles{};
    WizardStartup = true;
    PrintMono = false;
    EditMode = ::EditMode::emSelect;
    CurrentTab = 0;
    CurrentPanel = nullptr;
}

// Without copyPartCodes, Render.ShowPartCodes keeps its value from an earlier repaint. A panel
// with no Control keeps the Canvas it was given directly.
void A_APPL::prepare(P_PANEL& panel, bool copyPartCodes) {
    if (panel.Control)
        panel.Canvas = panel.Control->canvas();
    panel.Render.Scale = panel.Zoom;
    panel.Render.Canvas = panel.Canvas;
    panel.Render.Filled = panel.Filled;
    if (copyPartCodes)
        panel.Render.ShowPartCodes = panel.ShowPartCodes;
}

void A_APPL::shown(P_PANEL& panel) {
    if (panel.Control)
        panel.Control->changed();
}

void A_APPL::draw(bool clear) {
    P_PANEL* panel = CurrentPanel;
    if (!panel || !panel->Canvas)
        return;
    // The picture under a drag holds only while nothing else is drawn.
    DesignView.Drag.Drop();
    if (clear)
        ++panel->Redraws;
    if (panel == &DesignView) {
        clear ? DesignView.Redraw() : DesignView.Draw();
    } else if (panel == &RoomView) {
        clear ? RoomView.Redraw() : RoomView.Draw();
    } else if (panel == &DefineView) {
        clear ? DefineView.Redraw() : DefineView.Draw();
    }
    shown(*panel);
}

void A_APPL::RedrawActivePanel() {
    if (!CurrentPanel)
        return;
    prepare(*CurrentPanel, true);
    draw(true);
}

void A_APPL::RedrawActivePanelOutline() {
    if (!CurrentPanel)
        return;
    prepare(*CurrentPanel, false);
    CurrentPanel->Render.Filled = false;
    draw(true);
    CurrentPanel->Render.Filled = CurrentPanel->Filled;
}

void A_APPL::RedrawTrackDrag(const std::vector<const T_TRACK*>& moving) {
    if (CurrentPanel != &DesignView) {
        RedrawActivePanelOutline();
        return;
    }
    prepare(DesignView, false);
    DesignView.Render.Filled = false;
    if (DesignView.Canvas) {
        ++DesignView.Redraws;
        // Called directly because draw() would first drop the picture kept under the drag.
        DesignView.RedrawMoving(moving);
        shown(DesignView);
    }
    DesignView.Render.Filled = DesignView.Filled;
}

bool A_APPL::RedrawMovedPanel(bool outline) {
    if (CurrentPanel != &DesignView) {
        outline ? RedrawActivePanelOutline() : RedrawActivePanel();
        return false;
    }
    prepare(DesignView, !outline);
    if (outline)
        DesignView.Render.Filled = false;
    // Stays false without a canvas, as nothing was drawn on the kept picture.
    bool moved = false;
    if (DesignView.Canvas) {
        ++DesignView.Redraws;
        moved = DesignView.RedrawPanned();
        shown(DesignView);
    }
    DesignView.Render.Filled = DesignView.Filled;
    return moved;
}

void A_APPL::DrawActivePanel() {
    if (!CurrentPanel)
        return;
    prepare(*CurrentPanel, false);
    draw(false);
}
