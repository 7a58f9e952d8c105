/*
 * Carries out the view commands: zooming, rotating, moving, fitting, the grid, the colour code,
 * the template picture, the rulers and the icon mode. Most handlers change Document through a
 * model function and then call FormActualize to bring the window up to date. The rulers are kept
 * unmarked in m_rulers; reDrawRuler paints them and markRulers puts the pointer's marks on copies.
 * ShowRulers in the circuit decides where the drawing sits, so it has to be set before ShowRuler
 * or HideRuler runs.
 */
#include "ui/veramo_form.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "files/template_picture.h"
#include "model/drawing_mapping.h"
#include "model/view_commands.h"
#include "paint/ruler_paint.h"
#include "texts/text_bindings.h"
#include "ui/image_view.h"

// When ZoomIn returns false the click ends without a redraw.
void TVeramoForm::ToolButton11Click() {
    if (!ZoomIn(Document))
        return;
    FormActualize();
}

void TVeramoForm::ToolButton12Click() {
    if (!ZoomOut(Document))
        return;
    FormActualize();
}

void TVeramoForm::ToolButton10Click() {
    RotateCircuit(Document, RotateStep);
    FormActualize();
}

void TVeramoForm::ToolButton8Click() {
    RotateCircuit(Document, -RotateStep);
    FormActualize();
}

void TVeramoForm::ToolButton15Click() {
    if (MoveCircuit(Document, MoveDirection::Up))
        FormActualize();
}

void TVeramoForm::ToolButton14Click() {
    if (MoveCircuit(Document, MoveDirection::Down))
        FormActualize();
}

void TVeramoForm::ToolButton16Click() {
    if (MoveCircuit(Document, MoveDirection::Left))
        FormActualize();
}

void TVeramoForm::ToolButton17Click() {
    if (MoveCircuit(Document, MoveDirection::Right))
        FormActualize();
}

void TVeramoForm::ToolButton57Click() {
    FitToWindow(Document, ScrollBox1->size(), Document.Circuit.ShowRulers != 0);
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    FormActualize();
    // The rulers come last because they are drawn from the current zoom and from the size of the
    // picture in Image1.
    if (Document.Circuit.ShowRulers)
        reDrawRuler();
}

void TVeramoForm::ToolButton18Click() {
    SwitchGrid(Document);
    FormActualize();
}

void TVeramoForm::ToolButton5Click() {
    SwitchColourCode(Document);
    FormActualize();
}

bool TVeramoForm::loadTemplatePicture(const QString& path) {
    // A refused picture leaves the one shown before, and the message says so.
    const bool shown = !Document.TemplateBitmap.isNull() && Document.Circuit.ShowTemplate;
    // The bitmap is handed over to be filled, so whether a template was showing had to be worked
    // out before this call. An empty string means success.
    const QString error = ReadTemplatePicture(path, Document.Language, Document.TemplateBitmap,
                                              shown ? TemplateLeft::Previous : TemplateLeft::None);
    if (!error.isEmpty())
        reportError(error);
    return error.isEmpty();
}

void TVeramoForm::OpenTemplate1Click() {
    const QString path = dialogs.chooseTemplateFile();
    if (path.isEmpty())
        return;
    // A picture that cannot be read changes nothing: the template shown
    // before, if any, stays.
    if (!loadTemplatePicture(path))
        return;
    Document.Circuit.TemplateFile = path;
    Document.Circuit.ShowTemplate = 1;
    FormActualize();
}

void TVeramoForm::ToolButton56Click() {
    QGuiApplication::clipboard()->setImage(Image1->image());
}

void TVeramoForm::Reglas1Click() {
    // Flipped first, since placeDrawing reads the flag to choose the offset.
    Document.Circuit.ShowRulers = Document.Circuit.ShowRulers ? 0 : 1;
    if (Document.Circuit.ShowRulers)
        ShowRuler();
    else
        HideRuler();
}

void TVeramoForm::ShowRuler() {
    if (QAction* rulers = control(QStringLiteral("Reglas1"))) {
        rulers->setCheckable(true);
        rulers->setChecked(true);
    }
    Image2->show();
    Image3->show();
    reDrawRuler();
    placeDrawing();
}

// The images in m_rulers stay; markRulers stops at the ShowRulers flag instead.
void TVeramoForm::HideRuler() {
    if (QAction* rulers = control(QStringLiteral("Reglas1")))
        rulers->setChecked(false);
    Image2->hide();
    Image3->hide();
    placeDrawing();
}

// The drawing sits past the rulers when they are shown.
void TVeramoForm::placeDrawing() {
    const int offset = Document.Circuit.ShowRulers ? RulerSize : 0;
    Image1->move(offset, offset);
    placeHandle();
}

void TVeramoForm::reDrawRuler() {
    // Newly painted rulers carry no marks, so the stored mark position is reset with them.
    Mouse.RulerMarkX = Mouse.RulerMarkY = -17;
    const QSize box = ScrollBox1->size();
    const QSize drawing = Image1->image().size();
    // A ruler covers the drawing when that is clearly larger than the scroll box, and otherwise
    // about the visible area. With a box 800 wide, a drawing of 900 gives a ruler of 900, and a
    // drawing of 500 gives 796.
    const int width = drawing.width() > box.width() + 4 ? drawing.width() : box.width() - 4;
    const int height = drawing.height() > box.height() + 4 ? drawing.height() : box.height() - 20;
    m_rulers[0] = PaintHorizontalRuler(width, Document.Circuit.Zoom);
    m_rulers[1] = PaintVerticalRuler(height, Document.Circuit.Zoom);
    // Remembers the zoom and drawing size that these rulers were made for.
    m_rulerZoom = Document.Circuit.Zoom;
    m_rulerDrawing = drawing;
    Image2->setImage(m_rulers[0]);
    Image2->move(0, 0);
    Image3->setImage(m_rulers[1]);
    // Starts below the horizontal ruler, which takes up the top RulerSize pixels.
    Image3->move(0, RulerSize);
    // The scroll area follows the new rulers: rulers drawn for a larger
    // drawing or window would keep it larger than what it shows.
    placeHandle();
}

// The pointer's markers on the rulers, drawn on fresh copies.
void TVeramoForm::markRulers(QPoint pixel) {
    if (!Document.Circuit.ShowRulers || m_rulers[0].isNull())
        return;
    Mouse.RulerMarkX = pixel.x();
    Mouse.RulerMarkY = pixel.y();
    // QImage copies share their pixels until one is painted on, so marking the copy leaves
    // m_rulers clean and the previous mark disappears by itself.
    QImage horizontal = m_rulers[0];
    MarkHorizontalRuler(horizontal, pixel.x());
    Image2->setImage(horizontal);
    QImage vertical = m_rulers[1];
    MarkVerticalRuler(vertical, pixel.y());
    Image3->setImage(vertical);
}

void TVeramoForm::ToolButton23Click() {
    TCircuit& c = Document.Circuit;
    for (CircuitIcon& icon : c.Icons)
        icon.Selected = 0;
    // Pieces are numbered from 1 to Count() inclusive.
    for (int i = 1; i <= c.Count(); ++i) {
        c.Piece(i).Selected = 0;
        c.Piece(i).ReplaceMark = 0;
    }
    FormActualize();
    Image1->setCursor(Qt::CrossCursor);
    Mouse.IconMode = true;
}

// Kinds start at 1 while the pictures start at 0, so kind 1 shows icons[0]; a kind of 0 must not
// be passed. The button takes on the chosen icon, and icon mode starts at once, as if the button
// had been clicked.
void TVeramoForm::IconItemClick(int kind) {
    Mouse.IconKind = kind;
    if (QAction* button = control(QStringLiteral("ToolButton23")))
        button->setIcon(
            QIcon(QPixmap::fromImage(m_pictures.icons[size_t(kind - 1)].scaled(16, 16))));
    ToolButton23Click();
}

// Reacts to Ctrl+2 only. Each of the two actions inverts its own visibility, so a second chord
// hides them again.
void TVeramoForm::FormKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_2 || !(event->modifiers() & Qt::ControlModifier))
        return;
    for (const char* name : {"ToolButton33", "TiemposEstimados1"})
        if (QAction* a = control(QLatin1String(name)))
            a->setVisible(!a->isVisible());
}
