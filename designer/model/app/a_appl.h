#pragma once

#include "model/app/edit_modes.h"
#include "model/app/recent_files.h"
#include "model/l_definitions.h"
#include "model/views/view_set.h"

#include <QString>

#include <array>

class L_PARTDEF;

// Edit modes and tabs the application object keeps.
enum MainTabIndex { TAB_DESIGN = 1, TAB_INFO = 2, TAB_ROOM = 3, TAB_DEFINE = 4 };

// The application object: paths, recent files, options, the current mode,
// tab and view and the library, with the three views, the units and the
// display list of the design view as its set of views. About 12 MB: keep it
// on the heap. The program's main() owns the one it runs on.
class A_APPL : public ViewSet {
public:
    // programDir: the folder of the library, stock table, report and manual.
    explicit A_APPL(QString programDir = QString());

    // The options as on a first run (the folders stay).
    void Reset();

    // Copies the current view's zoom, canvas and switches into its render
    // context, then clears and draws it. Nothing on the Info tab.
    void RedrawActivePanel();
    // The same in outline (used while dragging).
    void RedrawActivePanelOutline();
    // The same for one step of a drag of the given tracks of the design view.
    void RedrawTrackDrag(const std::vector<const T_TRACK*>& moving);
    // The same settings, but draws over what is there.
    void DrawActivePanel();
    // RedrawActivePanel (or in outline, during a pan drag) after the view
    // was panned or zoomed: the design view draws on its kept picture where
    // a pan allows. True when it did.
    bool RedrawMovedPanel(bool outline = false);

    QString ProgramDir;
    QString LastUsedPath;
    RecentFiles LastFiles; // LastFile1..LastFile4
    bool WizardStartup;
    ::EditMode EditMode;
    int CurrentTab;
    P_PANEL* CurrentPanel;
    L_DEFINITIONS Library;

    const std::array<float, 1440>& CosTable;
    const std::array<float, 1440>& SinTable;

private:
    void prepare(P_PANEL& panel, bool copyPartCodes);
    void draw(bool clear);
    void shown(P_PANEL& panel);
};
