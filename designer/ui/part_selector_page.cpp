#include "ui/main_form.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "ui/canvas_panel.h"
#include "ui/mouse_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace {

// Tells the edit modes when the pointer leaves the selector, so that its
// hover highlight and preview do not stay behind.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QObject* parent, std::function<void()> onLeave)
        : QObject(parent), m_onLeave(std::move(onLeave)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Leave)
            m_onLeave();
        return false;
    }

private:
    std::function<void()> m_onLeave;
};

} // namespace

// The part selector column. While a part is dragged the selector keeps the
// mouse (it was pressed there), so its moves and the release are handed to
// the design canvas whenever the pointer is over it.
void TMainForm::wirePartSelector() {
    PartSelectorScrollBar->setPageStep(8);
    connect(PartSelectorScrollBar, &QScrollBar::valueChanged, this,
            [this] { PaintPartSelector(App.DesignView.Design.ActiveBrand); });
    PartSelector->OnPaint = [this](TCanvasPanel*) {
        if (m_created)
            PaintPartSelector(App.DesignView.Design.ActiveBrand);
    };
    // The event at the design canvas's pixel when the pointer is over it.
    auto onTrackCanvas = [this](QMouseEvent* e, MouseEvent& mapped) {
        const QPoint p = TrackCanvas->mapFromGlobal(e->globalPosition().toPoint());
        if (!TrackCanvas->rect().contains(p))
            return false;
        mapped = ToMouseEvent(e);
        mapped.X = p.x();
        mapped.Y = p.y();
        return true;
    };
    PartSelector->OnMouseMove = [this, onTrackCanvas](QMouseEvent* e) {
        if (!m_created)
            return;
        MouseEvent mapped;
        if (App.EditMode == EditMode::emDragPart && onTrackCanvas(e, mapped))
            ShowResult(Edit->TrackCanvasMouseMove(mapped));
        else
            Edit->PartSelectorMouseMove(ToMouseEvent(e));
    };
    PartSelector->OnMouseDown = [this](QMouseEvent* e) {
        if (m_created)
            Edit->PartSelectorMouseDown(ToMouseEvent(e));
    };
    PartSelector->OnMouseUp = [this, onTrackCanvas](QMouseEvent* e) {
        if (!m_created)
            return;
        MouseEvent mapped;
        if (App.EditMode == EditMode::emDragPart && onTrackCanvas(e, mapped))
            ShowResult(Edit->TrackCanvasMouseUp(mapped));
        else
            ShowResult(Edit->PartSelectorMouseUp(ToMouseEvent(e)));
    };
    PartSelector->OnDblClick = [this](QMouseEvent*) {
        if (m_created)
            ShowResult(Edit->PartSelectorDblClick());
    };
    // The wheel over the column scrolls it. Other parts now stand under the
    // pointer, which has not moved: the highlight, hint and preview follow,
    // so that a double-click adds the part that is shown there.
    PartSelector->OnWheel = [this](QWheelEvent* e) {
        QCoreApplication::sendEvent(PartSelectorScrollBar, e);
        if (!m_created || App.EditMode == EditMode::emDragPart)
            return;
        MouseEvent at;
        at.X = e->position().toPoint().x();
        at.Y = e->position().toPoint().y();
        Edit->PartSelectorMouseMove(at);
    };
    PartSelector->installEventFilter(new LeaveWatcher(PartSelector, [this] {
        if (m_created)
            Edit->PartSelectorMouseLeave();
    }));
}

void TMainForm::PaintPartSelector(L_BRAND* brand) {
    if (!Edit)
        return;
    PartSelectorScrollBar->setRange(0, ::PartSelector::ScrollMax(brand));
    ::PartSelector& selector = Edit->Selector;
    selector.Canvas = &PartSelector->Canvas;
    selector.Width = PartSelector->width();
    selector.Height = PartSelector->height();
    selector.ScrollPosition = PartSelectorScrollBar->value();
    Edit->PaintPartSelector();
}
