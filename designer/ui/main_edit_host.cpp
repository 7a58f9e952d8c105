#include "ui/main_edit_host.h"

#include "model/app/a_appl.h"
#include "ui/canvas_panel.h"
#include "ui/cursors.h"
#include "ui/main_form.h"
#include "ui/track_popup_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleHints>
#include <QToolTip>

namespace {

QCursor cursorOf(ModeCursor cursor) {
    switch (cursor) {
    case ModeCursor::Mover:
        return ScreenCursor(crMover);
    case ModeCursor::DragTrack:
        return ScreenCursor(crDrag);
    case ModeCursor::DragPart:
        return QCursor(Qt::DragMoveCursor);
    case ModeCursor::Cross:
        return QCursor(Qt::CrossCursor);
    case ModeCursor::SizeNS:
        return QCursor(Qt::SizeVerCursor);
    case ModeCursor::HandPoint:
        return QCursor(Qt::PointingHandCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

// An empty hint switches hints off: a hint still up from the item left
// goes too, instead of standing over an empty place.
void setHint(QWidget* widget, const QString& text) {
    const QString old = widget->toolTip();
    widget->setToolTip(text);
    if (text.isEmpty() && !old.isEmpty() && QToolTip::isVisible() && QToolTip::text() == old)
        QToolTip::hideText();
}

} // namespace

void MainEditHost::SetModeTexts(const QString& word, const QString& help) {
    m_form.StatusPanels[0]->setText(word);
    m_form.StatusPanels[3]->setText(help);
    // A mode change may end a measurement.
    m_form.RefreshCursorPosition();
}

QWidget* MainEditHost::currentCanvas() const {
    switch (m_form.App.CurrentTab) {
    case TAB_DESIGN:
        return m_form.TrackCanvas;
    case TAB_ROOM:
        return m_form.RoomCanvas;
    case TAB_DEFINE:
        return m_form.DefineCanvas;
    default:
        return nullptr;
    }
}

// The pressed canvas keeps the mouse until the button is released, which
// stands for capturing it; a part drag forwards its events to the canvas
// under the pointer itself. So only the cursors are set here.
void MainEditHost::ApplyModeCursor(const ModeInfo& info) {
    if (info.Cursor == ModeCursor::Unchanged)
        return;
    const QCursor cursor = cursorOf(info.Cursor);
    const std::pair<unsigned, QWidget*> canvases[] = {
        {mcTrackCanvas, m_form.TrackCanvas}, {mcPartSelector, m_form.PartSelector},
        {mcRoomCanvas, m_form.RoomCanvas},   {mcDefineCanvas, m_form.DefineCanvas},
        {mcCurrentCanvas, currentCanvas()},
    };
    for (const auto& [bit, widget] : canvases)
        if ((info.Canvases & bit) && widget)
            widget->setCursor(cursor);
}

void MainEditHost::ShowCursorPosition(int x, int y) {
    m_form.ShowCursorPosition(x, y);
}

void MainEditHost::UpdateToolButtons() {
    m_form.UpdateToolButtons();
}

void MainEditHost::SetCanvasHint(const QString& text) {
    setHint(m_form.TrackCanvas, text);
}

void MainEditHost::SetSelectorHint(const QString& text) {
    setHint(m_form.PartSelector, text);
}

void MainEditHost::ShowTrackPopup(const QString& travel1, const QString& travel2) {
    TTrackPopupForm& popup = *m_form.TrackPopupForm;
    popup.Travel1->setText(travel1);
    popup.Travel2->setText(travel2);
    popup.FollowPointer();
    popup.show();
}

void MainEditHost::MoveTrackPopup() {
    m_form.TrackPopupForm->FollowPointer();
}

void MainEditHost::HideTrackPopup() {
    m_form.TrackPopupForm->hide();
}

bool MainEditHost::OverwriteChecked() const {
    return m_form.OverwriteToggle && m_form.OverwriteToggle->isChecked();
}

int MainEditHost::DragThreshold() const {
    return QApplication::styleHints()->startDragDistance();
}

void MainEditHost::SelectorChanged() {
    m_form.PartSelector->update();
}
