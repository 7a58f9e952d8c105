#pragma once

#include "model/app/recent_files.h"
#include "model/edit/edit_mode.h"
#include "model/l_definitions.h"
#include "model/views/c_define.h"
#include "model/views/c_plandor.h"
#include "model/views/c_room.h"
#include "model/views/t_displaylist.h"

#include <QString>

#include <array>

class L_PARTDEF;

// Edit modes and tabs the application object keeps.
enum MainTabIndex { TAB_DESIGN = 1, TAB_INFO = 2, TAB_ROOM = 3, TAB_DEFINE = 4 };

// The one application object: units, paths, recent files, options, the
// current mode, tab and view, the three views, the library and the display
// list of the design view. About 12 MB: it lives on the heap (Appl()).
class A_APPL {
public:
    A_APPL();
    A_APPL(const A_APPL&) = delete;
    A_APPL& operator=(const A_APPL&) = delete;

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

    bool Metric;
    QString ProgramDir;
    QString LastUsedPath;
    RecentFiles LastFiles; // LastFile1..LastFile4
    bool WizardStartup;
    bool PrintMono;
    ::EditMode EditMode;
    int CurrentTab;
    P_PANEL* CurrentPanel;
    C_PLANDOR DesignView;
    C_ROOM RoomView;
    C_DEFINE DefineView;
    L_PARTDEF& PlaceholderPart;
    L_DEFINITIONS Library;
    T_DISPLAYLIST DisplayList;

    const std::array<float, 1440>& CosTable;
    const std::array<float, 1440>& SinTable;

private:
    void prepare(P_PANEL& panel, bool copyPartCodes);
    void draw(bool clear);
    void shown(P_PANEL& panel);
};

// The program's application object, made on first use.
A_APPL& Appl();
