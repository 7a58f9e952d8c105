#pragma once

#include "model/f_freehand.h"
#include "model/t_design.h"
#include "model/views/drag_picture.h"
#include "model/views/p_panel.h"
#include "model/views/pan_picture.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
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
    // One step of a drag of the given tracks (only their places change):
    // the picture of Redraw, drawing only the moving tracks anew where it can.
    void RedrawMoving(const std::vector<const T_TRACK*>& moving);
    // Redraw after a pan: the kept picture of the last full redraw moved,
    // with what the move uncovers drawn, where that gives the same picture
    // (true), else a full redraw.
    bool RedrawPanned();

    // Prints the design view on a page device that the caller has set up
    // (printer or PDF file). Returns an error text, empty when printed.
    [[nodiscard]] QString Print(QPaintDevice* device);

    void PushUndo();
    void ResetUndo();
    void Undo();
    void Redo();
    bool CanUndo() const { return UndoCount > 0; }
    bool CanRedo() const { return UndoCount < RedoLimit; }

    // The design counts as changed when a track or the sketch was edited
    // since it was read, imported, saved or started; the undo ring keeps
    // track edits only, so undoing never takes back the sketch's flag.
    bool IsChanged() const { return Design.IsChanged() || SketchChanged; }
    void ClearChanged();

    T_TRACK* SelectedTrack = nullptr;
    int SelectFirst = -1;
    int SelectLast = -1;
    T_DESIGN Design;
    F_FREEHAND Sketch;
    bool SketchChanged = false;
    int UndoCount = 0;
    int UndoPosition = 0;
    int RedoLimit = 0;
    std::vector<T_DESIGN> UndoRing; // RingSize snapshots

    // Told whenever Undo and Redo become available or not (menu and buttons).
    std::function<void(bool canUndo, bool canRedo)> OnUndoStateChanged;
    // The picture under a track drag, dropped by any other drawing.
    DragPicture Drag;
    // The picture of the last full redraw, for pans.
    PanPicture Pan;
    // Pans drawn by moving the kept picture rather than in full.
    unsigned PictureMoves = 0;

private:
    void restoreSnapshot();
    void notifyUndoState();
    void drawFrame();
    void drawContents();
    // With `build` false the display list is moved to the origin instead
    // of built, when it is the list of the kept picture.
    void drawUnderSections(bool build = true);
    void selectSections();
    void prepareSections();
    void keepPicture();
    void drawUncovered(const PanPicture::Move& move, const QSize& size);
    void takeUncovered(const PanPicture::Move& move);

    std::unique_ptr<TCanvas> m_panScratch; // where a pan draws what it uncovers
    std::uint64_t m_panListBuilds = 0;     // the display list's builds at the kept picture
};
