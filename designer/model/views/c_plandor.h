#pragma once

#include "model/f_freehand.h"
#include "model/t_design.h"
#include "model/views/p_panel.h"

#include <QString>

#include <functional>
#include <vector>

class QPaintDevice;

// The design view: the design, its sketch, the track selection and the undo
// ring of ten snapshots (the current state and nine earlier ones).
class C_PLANDOR : public P_PANEL {
public:
    static constexpr int RingSize = 10;

    C_PLANDOR();

    void Init();
    void Redraw();
    void Draw();
    void BuildDisplayList();

    // Prints the design view on a page device that the caller has set up
    // (printer or PDF file). Returns an error text, empty when printed.
    QString Print(QPaintDevice* device);

    void PushUndo();
    void ResetUndo();
    void Undo();
    void Redo();
    bool CanUndo() const { return UndoCount > 0; }
    bool CanRedo() const { return UndoCount < RedoLimit; }

    T_TRACK* SelectedTrack = nullptr;
    int SelectFirst = -1;
    int SelectLast = -1;
    T_DESIGN Design;
    F_FREEHAND Sketch;
    int UndoCount = 0;
    int UndoPosition = 0;
    int RedoLimit = 0;
    std::vector<T_DESIGN> UndoRing; // RingSize snapshots

    // Told whenever Undo and Redo become available or not (menu and buttons).
    std::function<void(bool canUndo, bool canRedo)> OnUndoStateChanged;

private:
    void restoreSnapshot();
    void notifyUndoState();
    void drawContents();
};
