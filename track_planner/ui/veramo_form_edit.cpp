/*
 * Runs the piece commands by passing the shared Document to model functions, which do the actual
 * editing. Calls that return an EditResult end in finishCommand, so a message is shown before the
 * redraw; the other handlers call FormActualize themselves. The border and terrain handlers
 * refresh only under a condition, and they also keep their buttons in step with what the model
 * decided.
 */
#include "ui/veramo_form.h"

#include <QAction>

#include "model/edit_commands.h"
#include "ui/tool_faces.h"

// Every piece command shows what the model refused, then refreshes.
void TVeramoForm::finishCommand(const EditResult& result) {
    if (result.Message)
        ShowMessage(*result.Message);
    FormActualize();
}

void TVeramoForm::InsertButtonClick(const std::vector<InsertCall>& calls) {
    finishCommand(InsertPieces(Document, calls));
}

void TVeramoForm::ToolButton19Click() {
    finishCommand(DeleteSelection(Document));
}

void TVeramoForm::ToolButton44Click() {
    UndoCircuitChange(Document);
    FormActualize();
}

void TVeramoForm::ToolButton36Click() {
    FlipOrientation(Document);
    FormActualize();
}

void TVeramoForm::ToolButton20Click() {
    FixSelected(Document);
    FormActualize();
}

void TVeramoForm::ToolButton39Click() {
    // Read before the change: with no pieces the refresh is skipped and only the button's pressed
    // state is set again below.
    const bool empty = Document.Circuit.Count() == 0;
    const std::optional<bool> down = ChangeBorder(Document, BorderSide::Outer);
    if (!empty)
        FormActualize();
    // A click toggles a checkable button by itself: show the decided state.
    setButtonDown(QStringLiteral("ToolButton39"),
                  down.value_or(m_down[QStringLiteral("ToolButton39")]));
}

void TVeramoForm::ToolButton38Click() {
    const bool empty = Document.Circuit.Count() == 0;
    const std::optional<bool> down = ChangeBorder(Document, BorderSide::Inner);
    if (!empty)
        FormActualize();
    // Comes after FormActualize, which may check buttons itself. Without an answer from
    // ChangeBorder the recorded state is used; a name not yet in m_down is added there as false.
    setButtonDown(QStringLiteral("ToolButton38"),
                  down.value_or(m_down[QStringLiteral("ToolButton38")]));
}

void TVeramoForm::ToolButton65Click() {
    ClearBorders(Document, BorderSide::Inner);
    FormActualize();
}

void TVeramoForm::ToolButton64Click() {
    ClearBorders(Document, BorderSide::Outer);
    FormActualize();
}

void TVeramoForm::ToolButton62Click() {
    ChangeBarriers(Document);
    FormActualize();
}

void TVeramoForm::ToolButton63Click() {
    ClearBarriers(Document);
    FormActualize();
}

void TVeramoForm::ToolButton33Click() {
    if (SetTerrain(Document, std::uint8_t(Terrain)))
        FormActualize();
}

void TVeramoForm::TerrainItemClick(int terrain) {
    // When SetTerrain returns false, the picked terrain becomes the button's own: after picking 3,
    // the next ToolButton33 click passes 3. When it returns true, the button keeps its former
    // terrain and picture.
    if (!SetTerrain(Document, std::uint8_t(terrain))) {
        Terrain = terrain;
        if (QAction* button = control(QStringLiteral("ToolButton33")))
            button->setIcon(QIcon(QPixmap::fromImage(TerrainFace(terrain))));
    }
    FormActualize();
}

void TVeramoForm::CopyTrack1Click() {
    CopyPieces(Document);
    FormActualize();
}

void TVeramoForm::CutTrack1Click() {
    CutPieces(Document);
    FormActualize();
}

void TVeramoForm::PasteTrack1Click() {
    finishCommand(PastePieces(Document));
}

void TVeramoForm::SelectAll1Click() {
    SelectAllPieces(Document);
    FormActualize();
}

void TVeramoForm::ToolButton42Click() {
    SwitchTemplate(Document);
    FormActualize();
}

void TVeramoForm::ToolButton43Click() {
    CentreCircuit(Document);
    FormActualize();
}
