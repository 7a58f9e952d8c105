/*
 * Builds both tool bars, their two drop-down menus and the Edit and Tools menus, and ties their
 * actions to handlers of the form. Actions are looked up by name through control(), so the name
 * strings are what links a button, its drop-down and its later state changes. buildToolBars fills
 * the bars first and only then calls buildDropDowns and watchCurveButtons, which need the button
 * widgets that the bars create. The curve buttons bypass the action signal: their mouse press and
 * release go through CurveButtonMouseDown and CurveButtonMouseUp, and the release ends in
 * InsertCurve.
 */
#include "ui/veramo_form.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include "model/track.h"
#include "texts/text_bindings.h"
#include "ui/pictures.h"

namespace {

// The curve buttons insert on release, by mouse button, instead of on click.
const char* const kCurveButtons[] = {"ToolButton29", "ToolButton30", "ToolButton31", "ToolButton32",
                                     "ToolButton46"};

// ToolButton30 has no case of its own and takes the final return, StandardCurve. So does a name
// that is no curve button, which is why CurveButtonMouseUp tests the name with isCurveButton
// before it inserts.
std::uint8_t curveType(const QString& name) {
    if (name == QLatin1String("ToolButton29"))
        return InnerCurve;
    if (name == QLatin1String("ToolButton31"))
        return OuterCurve;
    if (name == QLatin1String("ToolButton32"))
        return SuperOuterCurve;
    if (name == QLatin1String("ToolButton46"))
        return CurvedChicane;
    return StandardCurve;
}

bool isCurveButton(const QString& name) {
    for (const char* c : kCurveButtons)
        if (name == QLatin1String(c))
            return true;
    return false;
}

} // namespace

// The bar creates the button widget inside addAction, so toolButton() can find the button only
// after this has run.
QAction* TVeramoForm::addTool(QToolBar* bar, const QString& name) {
    QAction* a = addControl(name, bar);
    // No text: a tool without a hint shows no tip at all.
    a->setIcon(QIcon(QPixmap::fromImage(ToolFace(name))));
    bar->addAction(a);
    return a;
}

// An action does not know its button; the bar that holds it does, so both bars are asked. The
// result is null for an unknown name, for an action on neither bar, and for the separator
// ToolButton21, whose widget is not a QToolButton.
QToolButton* TVeramoForm::toolButton(const QString& name) const {
    QAction* a = control(name);
    if (!a)
        return nullptr;
    for (QToolBar* bar : {ToolBar1, ToolBar2})
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            return button;
    return nullptr;
}

// Sets the pressed look from code. The handlers hang on triggered, which setChecked does not emit,
// so no command runs as a side effect. The action is made checkable first because a plain action
// does not show a check state.
void TVeramoForm::setButtonDown(const QString& name, bool down) {
    QAction* a = control(name);
    if (!a)
        return;
    m_down[name] = down;
    a->setCheckable(true);
    a->setChecked(down);
}

namespace {

// How a tool starts: shown or hidden, enabled or not, a check button or not.
enum ToolStart : unsigned { Shown = 0, Hidden = 1, Disabled = 2, Checkable = 4 };

} // namespace

void TVeramoForm::buildToolBars() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    // The break puts ToolBar2 on a row of its own below ToolBar1.
    addToolBarBreak();
    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setIconSize(QSize(16, 16));

    using Handler = void (TVeramoForm::*)();
    // Adds one button, so the order of the calls below is the order on the bar. A null handler
    // leaves triggered unconnected, for buttons that get their command in another way. The start
    // flags combine as bits: Hidden | Disabled is 3, which has bits 1 and 2 but not 4, so the
    // button is hidden, disabled and not checkable.
    auto tool = [this](QToolBar* bar, const char* name, Handler handler, unsigned start = Shown) {
        QAction* a = addTool(bar, QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        a->setCheckable(start & Checkable);
        a->setEnabled(!(start & Disabled));
        a->setVisible(!(start & Hidden));
        return a;
    };
    // These three have no handler of their own; bindToAction links each to the file action named
    // beside it.
    bindToAction(tool(ToolBar1, "ToolButton9", nullptr), QStringLiteral("FileNew1"));
    bindToAction(tool(ToolBar1, "ToolButton1", nullptr), QStringLiteral("FileOpen1"));
    bindToAction(tool(ToolBar1, "ToolButton2", nullptr), QStringLiteral("FileSave1"));
    ToolBar1->addSeparator();
    tool(ToolBar1, "ToolButton53", &TVeramoForm::ToolButton53Click);
    tool(ToolBar1, "ToolButton56", &TVeramoForm::ToolButton56Click);
    tool(ToolBar1, "ToolButton55", &TVeramoForm::ToolButton55Click);
    tool(ToolBar1, "ToolButton49", &TVeramoForm::WorkingArea1Click);
    tool(ToolBar1, "ToolButton47", &TVeramoForm::TracksList1Click);
    tool(ToolBar1, "ToolButton4", &TVeramoForm::CircuitDimensions1Click);
    // Stock, closing, converting and lap times have their buttons hidden:
    // the Tools menu reaches them.
    tool(ToolBar1, "ToolButton50", &TVeramoForm::Stock1Click, Hidden);
    tool(ToolBar1, "ToolButton51", &TVeramoForm::ToolButton51Click);
    tool(ToolBar1, "ToolButton6", &TVeramoForm::Close1Click, Hidden | Disabled);
    tool(ToolBar1, "ToolButton54", &TVeramoForm::ToolButton54Click);
    tool(ToolBar1, "ToolButton58", &TVeramoForm::ToolButton58Click, Hidden);
    tool(ToolBar1, "ToolButton61", &TVeramoForm::ToolButton61Click, Hidden | Disabled);
    ToolBar1->addSeparator();
    tool(ToolBar1, "ToolButton23", &TVeramoForm::ToolButton23Click);
    ToolBar1->addSeparator();
    // The zoom and rotate buttons run each other's numbered handlers.
    tool(ToolBar1, "ToolButton8", &TVeramoForm::ToolButton12Click);
    tool(ToolBar1, "ToolButton10", &TVeramoForm::ToolButton11Click);
    tool(ToolBar1, "ToolButton57", &TVeramoForm::ToolButton57Click);
    // A checkable button flips its own check mark on a click before its handler runs.
    tool(ToolBar1, "ToolButton18", &TVeramoForm::ToolButton18Click, Checkable);
    // Buttons 11 and 12 rotate: ToolButton8Click turns by -RotateStep and ToolButton10Click by
    // +RotateStep. Buttons 8 and 10 above zoom out and in. Pairing handlers with buttons by number
    // would swap zooming and rotating.
    tool(ToolBar1, "ToolButton11", &TVeramoForm::ToolButton8Click);
    tool(ToolBar1, "ToolButton12", &TVeramoForm::ToolButton10Click);
    tool(ToolBar1, "ToolButton14", &TVeramoForm::ToolButton14Click);
    tool(ToolBar1, "ToolButton15", &TVeramoForm::ToolButton15Click);
    tool(ToolBar1, "ToolButton16", &TVeramoForm::ToolButton16Click);
    tool(ToolBar1, "ToolButton17", &TVeramoForm::ToolButton17Click);
    ToolBar1->addSeparator();
    tool(ToolBar1, "ToolButton43", &TVeramoForm::ToolButton43Click);
    tool(ToolBar1, "ToolButton5", &TVeramoForm::ToolButton5Click, Checkable);
    tool(ToolBar1, "ToolButton42", &TVeramoForm::ToolButton42Click, Checkable);

    tool(ToolBar2, "ToolButton44", &TVeramoForm::ToolButton44Click);
    tool(ToolBar2, "ToolButton20", &TVeramoForm::ToolButton20Click);
    tool(ToolBar2, "ToolButton19", &TVeramoForm::ToolButton19Click);
    ToolBar2->addSeparator();
    // The list of calls is captured by value because the connection outlives this function. The
    // reference to the tool lambda is used only while the bars are being built.
    auto insert = [this, &tool](const char* name, std::vector<InsertCall> calls) {
        QAction* a = tool(ToolBar2, name, nullptr);
        connect(a, &QAction::triggered, this, [this, calls] { InsertButtonClick(calls); });
    };
    insert("ToolButton22", {{StartingStraight, 1}});
    // A separator with a hint that takes part in the enabling rules.
    QAction* separator = ToolBar2->addSeparator();
    separator->setObjectName(QStringLiteral("ToolButton21"));
    // The separator does not come from addControl, so it is entered by hand under its name.
    m_controls[QStringLiteral("ToolButton21")] = separator;
    insert("ToolButton24", {{StandardStraight, 1}});
    insert("ToolButton25", {{HalfStraight, 1}});
    insert("ToolButton26", {{QuarterStraight, 1}});
    insert("ToolButton27", {{ChangeoverTrack, 1}});
    // One click hands both calls to a single InsertButtonClick, in this order.
    insert("ToolButton28", {{StartingChicane, 0}, {StartingChicane, 1}});
    insert("ToolButton45", {{StraightChicane, 0}});
    // No handler here: triggered does not tell which mouse button was used, and the curve commands
    // depend on it.
    for (const char* name : kCurveButtons)
        tool(ToolBar2, name, nullptr);
    insert("ToolButton34", {{AdaptationChicane, 1}, {AdaptationChicane, 1}});
    ToolBar2->addSeparator();
    tool(ToolBar2, "ToolButton59", &TVeramoForm::ToolButton59Click, Checkable);
    ToolBar2->addSeparator();
    // Shown by the Ctrl+2 chord.
    tool(ToolBar2, "ToolButton33", &TVeramoForm::ToolButton33Click, Hidden);
    tool(ToolBar2, "ToolButton36", &TVeramoForm::ToolButton36Click);
    tool(ToolBar2, "ToolButton38", &TVeramoForm::ToolButton38Click);
    tool(ToolBar2, "ToolButton39", &TVeramoForm::ToolButton39Click);
    tool(ToolBar2, "ToolButton62", &TVeramoForm::ToolButton62Click);
    tool(ToolBar2, "ToolButton65", &TVeramoForm::ToolButton65Click);
    tool(ToolBar2, "ToolButton64", &TVeramoForm::ToolButton64Click);
    tool(ToolBar2, "ToolButton63", &TVeramoForm::ToolButton63Click);
    // Never shown: the bar keeps their places and hints, but nothing
    // reaches them.
    tool(ToolBar2, "ToolButton52", &TVeramoForm::ToolButton52Click, Hidden);
    tool(ToolBar2, "ToolButton40", nullptr, Hidden);
    tool(ToolBar2, "ToolButton60", nullptr, Hidden);

    // Both calls look up button widgets by name, so they must follow the last button added above.
    buildDropDowns();
    watchCurveButtons();
    ToolBar1->installEventFilter(this);
    ToolBar2->installEventFilter(this);
    // With tracking on, the bars get mouse moves even while no mouse button is held, and the event
    // filter sees them.
    ToolBar1->setMouseTracking(true);
    ToolBar2->setMouseTracking(true);

    // The shortcut delivers no key event, so one is made up for FormKeyDown, which keeps the
    // switching in one place. The event lives on the stack and is valid only during that call.
    auto* chord = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_2), this);
    connect(chord, &QShortcut::activated, this, [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier);
        FormKeyDown(&key);
    });
}

// The two drop-down buttons: the icon kinds and the terrains.
void TVeramoForm::buildDropDowns() {
    // The owner must already be on a bar, or there is no button whose popup mode could be set.
    // MenuButtonPopup keeps two areas: the button face still runs its own handler, and only the
    // arrow opens the menu.
    auto popup = [this](const QString& name, QAction* owner) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        m_menus[name] = m;
        owner->setMenu(m);
        if (QToolButton* b = toolButton(owner->objectName()))
            b->setPopupMode(QToolButton::MenuButtonPopup);
        return m;
    };
    // All items of a menu share one handler and differ in the value passed to it. The value is
    // copied into the connection, so nothing refers back to the loop variable.
    auto items = [this](QMenu* menu, std::span<const PopupItemBinding> list, auto handler) {
        for (const PopupItemBinding& item : list) {
            QAction* a = addControl(QLatin1String(item.control), menu);
            menu->addAction(a);
            connect(a, &QAction::triggered, this,
                    [this, handler, value = item.value] { (this->*handler)(value); });
        }
    };
    items(popup(QStringLiteral("PopupMenu1"), control(QStringLiteral("ToolButton23"))),
          IconMenuItems, &TVeramoForm::IconItemClick);
    items(popup(QStringLiteral("PopupMenu2"), control(QStringLiteral("ToolButton33"))),
          TerrainMenuItems, &TVeramoForm::TerrainItemClick);
}

// Expects a file menu that already ends in a separator and Exit, and an existing CopyItem action.
void TVeramoForm::buildEditMenus(QMenu* file, QMenu* edit) {
    auto item = [this](QMenu* menu, const char* name, void (TVeramoForm::*handler)(),
                       QKeySequence shortcut = {}) {
        QAction* a = addControl(QLatin1String(name), this);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        menu->addAction(a);
        return a;
    };
    // Beside the other file items, before the separator above Exit.
    const QList<QAction*> fileItems = file->actions();
    // The separator is the last item but one: in a menu of five entries it is at index 3, with
    // Exit at index 4.
    QAction* exitSeparator = fileItems.at(fileItems.size() - 2);
    for (auto [name, handler] : {std::pair{"OpenTemplate1", &TVeramoForm::OpenTemplate1Click},
                                 std::pair{"Print1", &TVeramoForm::Print1Click}}) {
        // item() appends behind Exit, so the action is taken out again and put in front of the
        // separator. Each one lands directly before it, which leaves OpenTemplate1 ahead of
        // Print1.
        QAction* a = item(file, name, handler);
        file->removeAction(a);
        file->insertAction(exitSeparator, a);
    }

    // Taken out here and added back at the end, so that it comes after the track commands.
    QAction* copyText = control(QStringLiteral("CopyItem"));
    edit->removeAction(copyText);
    item(edit, "Undo1", &TVeramoForm::ToolButton44Click, Qt::CTRL | Qt::Key_Z);
    item(edit, "CutTrack1", &TVeramoForm::CutTrack1Click, Qt::CTRL | Qt::Key_X);
    item(edit, "CopyTrack1", &TVeramoForm::CopyTrack1Click, Qt::CTRL | Qt::Key_C);
    item(edit, "PasteTrack1", &TVeramoForm::PasteTrack1Click, Qt::CTRL | Qt::Key_V);
    // Undo1 and Delete1 run the same handlers as ToolButton44 and ToolButton19, so a change to
    // those handlers affects the menu too.
    item(edit, "Delete1", &TVeramoForm::ToolButton19Click, Qt::CTRL | Qt::Key_Delete);
    item(edit, "SelectAll1", &TVeramoForm::SelectAll1Click);
    edit->addAction(copyText);
}

// The Tools menu, in its order. Equilibrate Lanes runs the command of its
// tool button; Lap Times starts hidden until the Ctrl+2 chord.
void TVeramoForm::buildToolsMenu(QMenu* tools) {
    using Handler = void (TVeramoForm::*)();
    const std::pair<const char*, Handler> items[] = {
        {"WorkingArea1", &TVeramoForm::WorkingArea1Click},
        {"TracksList1", &TVeramoForm::TracksList1Click},
        {"CircuitDimensions1", &TVeramoForm::CircuitDimensions1Click},
        {"Stock1", &TVeramoForm::Stock1Click},
        {"StockControl1", &TVeramoForm::StockControl1Click},
        {"Close1", &TVeramoForm::Close1Click},
        {"Equilibrate1", &TVeramoForm::ToolButton54Click},
        {"Convert1", &TVeramoForm::ToolButton58Click},
        {"Notes1", &TVeramoForm::ToolButton55Click},
        {"TiemposEstimados1", &TVeramoForm::ToolButton61Click},
        {"Reglas1", &TVeramoForm::Reglas1Click},
    };
    for (const auto& [name, handler] : items) {
        QAction* a = addControl(QLatin1String(name), this);
        connect(a, &QAction::triggered, this, handler);
        tools->addAction(a);
    }
    // Their captions are not in the text table: the same in both languages.
    control(QStringLiteral("StockControl1"))->setText(QStringLiteral("Stock Control..."));
    QAction* lapTimes = control(QStringLiteral("TiemposEstimados1"));
    lapTimes->setText(QStringLiteral("Tiempos Estimados..."));
    // FormKeyDown inverts the visibility instead of setting it, so this starting state decides
    // what the first chord does. ToolButton33 starts hidden as well, which lets the two appear
    // together.
    lapTimes->setVisible(false);
    control(QStringLiteral("Reglas1"))->setCheckable(true);
}

// The form becomes the event filter of each curve button. Installing the same filter again does
// not make events arrive twice.
void TVeramoForm::watchCurveButtons() {
    for (const char* name : kCurveButtons)
        if (QToolButton* b = toolButton(QLatin1String(name)))
            b->installEventFilter(this);
}

// Raises the curve buttons that are still down, apart from the named one. A name that is none of
// the five raises them all.
void TVeramoForm::releaseCurveButtons(const QString& except) {
    for (const char* name : kCurveButtons)
        if (except != QLatin1String(name))
            if (QToolButton* b = toolButton(QLatin1String(name)); b && b->isDown())
                b->setDown(false);
}

// Qt presses a tool button by itself only for the left mouse button, so the pressed look is set
// here for the others too. repaint() draws it at once instead of waiting for the event loop.
void TVeramoForm::CurveButtonMouseDown(const QString& name) {
    if (QToolButton* b = toolButton(name)) {
        b->setDown(true);
        b->repaint();
    }
}

// The button is raised in every case, but a curve is inserted only when the pointer is still over
// it, so dragging off cancels the command. For example, a right-button release over ToolButton31
// inserts an OuterCurve with CurveButton::Right.
void TVeramoForm::CurveButtonMouseUp(const QString& name, Qt::MouseButton button, bool over) {
    if (QToolButton* b = toolButton(name))
        b->setDown(false);
    if (!over || !isCurveButton(name))
        return;
    const CurveButton which = button == Qt::LeftButton    ? CurveButton::Left
                              : button == Qt::RightButton ? CurveButton::Right
                                                          : CurveButton::Other;
    finishCommand(InsertCurve(Document, curveType(name), which));
}
