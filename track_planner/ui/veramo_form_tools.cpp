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

QAction* TVeramoForm::addTool(QToolBar* bar, const QString& name) {
    QAction* a = addControl(name, bar);
    a->setIcon(QIcon(QPixmap::fromImage(ToolFace(name))));
    a->setText(name);
    bar->addAction(a);
    return a;
}

QToolButton* TVeramoForm::toolButton(const QString& name) const {
    QAction* a = control(name);
    if (!a)
        return nullptr;
    for (QToolBar* bar : {ToolBar1, ToolBar2})
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            return button;
    return nullptr;
}

void TVeramoForm::setButtonDown(const QString& name, bool down) {
    QAction* a = control(name);
    if (!a)
        return;
    m_down[name] = down;
    a->setCheckable(true);
    a->setChecked(down);
}

void TVeramoForm::buildToolBars() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    addToolBarBreak();
    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setIconSize(QSize(16, 16));

    using Handler = void (TVeramoForm::*)();
    auto tool = [this](QToolBar* bar, const char* name, Handler handler) {
        QAction* a = addTool(bar, QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };
    bindToAction(tool(ToolBar1, "ToolButton9", nullptr), QStringLiteral("FileNew1"));
    bindToAction(tool(ToolBar1, "ToolButton1", nullptr), QStringLiteral("FileOpen1"));
    bindToAction(tool(ToolBar1, "ToolButton2", nullptr), QStringLiteral("FileSave1"));
    ToolBar1->addSeparator();
    // Print, settings and dimensions are bound with their dialogs.
    tool(ToolBar1, "ToolButton53", nullptr);
    tool(ToolBar1, "ToolButton56", &TVeramoForm::ToolButton56Click);
    tool(ToolBar1, "ToolButton55", &TVeramoForm::ToolButton55Click);
    tool(ToolBar1, "ToolButton49", nullptr);
    tool(ToolBar1, "ToolButton4", nullptr);
    ToolBar1->addSeparator();
    QAction* lapTimes = tool(ToolBar1, "ToolButton61", &TVeramoForm::ToolButton61Click);
    lapTimes->setVisible(false);
    lapTimes->setEnabled(false);
    tool(ToolBar1, "ToolButton23", &TVeramoForm::ToolButton23Click);
    ToolBar1->addSeparator();
    // The zoom and rotate buttons run each other's numbered handlers.
    tool(ToolBar1, "ToolButton8", &TVeramoForm::ToolButton12Click);
    tool(ToolBar1, "ToolButton10", &TVeramoForm::ToolButton11Click);
    tool(ToolBar1, "ToolButton57", &TVeramoForm::ToolButton57Click);
    tool(ToolBar1, "ToolButton18", &TVeramoForm::ToolButton18Click)->setCheckable(true);
    tool(ToolBar1, "ToolButton11", &TVeramoForm::ToolButton8Click);
    tool(ToolBar1, "ToolButton12", &TVeramoForm::ToolButton10Click);
    tool(ToolBar1, "ToolButton14", &TVeramoForm::ToolButton14Click);
    tool(ToolBar1, "ToolButton15", &TVeramoForm::ToolButton15Click);
    tool(ToolBar1, "ToolButton16", &TVeramoForm::ToolButton16Click);
    tool(ToolBar1, "ToolButton17", &TVeramoForm::ToolButton17Click);
    tool(ToolBar1, "ToolButton43", &TVeramoForm::ToolButton43Click);
    tool(ToolBar1, "ToolButton5", &TVeramoForm::ToolButton5Click)->setCheckable(true);
    tool(ToolBar1, "ToolButton42", &TVeramoForm::ToolButton42Click)->setCheckable(true);

    tool(ToolBar2, "ToolButton44", &TVeramoForm::ToolButton44Click);
    tool(ToolBar2, "ToolButton20", &TVeramoForm::ToolButton20Click);
    tool(ToolBar2, "ToolButton19", &TVeramoForm::ToolButton19Click);
    ToolBar2->addSeparator();
    auto insert = [this, &tool](const char* name, std::vector<InsertCall> calls) {
        QAction* a = tool(ToolBar2, name, nullptr);
        connect(a, &QAction::triggered, this, [this, calls] { InsertButtonClick(calls); });
    };
    insert("ToolButton22", {{StartingStraight, 1}});
    // A separator with a hint that takes part in the enabling rules.
    QAction* separator = ToolBar2->addSeparator();
    separator->setObjectName(QStringLiteral("ToolButton21"));
    m_controls[QStringLiteral("ToolButton21")] = separator;
    insert("ToolButton24", {{StandardStraight, 1}});
    insert("ToolButton25", {{HalfStraight, 1}});
    insert("ToolButton26", {{QuarterStraight, 1}});
    insert("ToolButton27", {{ChangeoverTrack, 1}});
    insert("ToolButton28", {{StartingChicane, 0}, {StartingChicane, 1}});
    insert("ToolButton45", {{StraightChicane, 0}});
    for (const char* name : kCurveButtons)
        tool(ToolBar2, name, nullptr);
    insert("ToolButton34", {{AdaptationChicane, 1}, {AdaptationChicane, 1}});
    ToolBar2->addSeparator();
    QAction* terrain = tool(ToolBar2, "ToolButton33", &TVeramoForm::ToolButton33Click);
    terrain->setVisible(false);
    tool(ToolBar2, "ToolButton36", &TVeramoForm::ToolButton36Click);
    tool(ToolBar2, "ToolButton38", &TVeramoForm::ToolButton38Click);
    tool(ToolBar2, "ToolButton39", &TVeramoForm::ToolButton39Click);
    tool(ToolBar2, "ToolButton62", &TVeramoForm::ToolButton62Click);
    tool(ToolBar2, "ToolButton65", &TVeramoForm::ToolButton65Click);
    tool(ToolBar2, "ToolButton64", &TVeramoForm::ToolButton64Click);
    tool(ToolBar2, "ToolButton63", &TVeramoForm::ToolButton63Click);

    buildDropDowns();
    watchCurveButtons();
    ToolBar1->installEventFilter(this);
    ToolBar2->installEventFilter(this);
    ToolBar1->setMouseTracking(true);
    ToolBar2->setMouseTracking(true);

    auto* chord = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_2), this);
    connect(chord, &QShortcut::activated, this, [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier);
        FormKeyDown(&key);
    });
}

// The two drop-down buttons: the icon kinds and the terrains.
void TVeramoForm::buildDropDowns() {
    auto popup = [this](const QString& name, QAction* owner) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        m_menus[name] = m;
        owner->setMenu(m);
        if (QToolButton* b = toolButton(owner->objectName()))
            b->setPopupMode(QToolButton::MenuButtonPopup);
        return m;
    };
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

void TVeramoForm::buildEditMenus(QMenu* file, QMenu* edit, QMenu* tools) {
    auto item = [this](QMenu* menu, const char* name, void (TVeramoForm::*handler)(),
                       QKeySequence shortcut = {}) {
        QAction* a = addControl(QLatin1String(name), this);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        menu->addAction(a);
        return a;
    };
    QAction* openTemplate = item(file, "OpenTemplate1", &TVeramoForm::OpenTemplate1Click);
    // Beside the other file items, before the separator above Exit.
    file->removeAction(openTemplate);
    const QList<QAction*> fileItems = file->actions();
    file->insertAction(fileItems.at(fileItems.size() - 2), openTemplate);

    QAction* copyText = control(QStringLiteral("CopyItem"));
    edit->removeAction(copyText);
    item(edit, "Undo1", &TVeramoForm::ToolButton44Click, Qt::CTRL | Qt::Key_Z);
    item(edit, "CutTrack1", &TVeramoForm::CutTrack1Click, Qt::CTRL | Qt::Key_X);
    item(edit, "CopyTrack1", &TVeramoForm::CopyTrack1Click, Qt::CTRL | Qt::Key_C);
    item(edit, "PasteTrack1", &TVeramoForm::PasteTrack1Click, Qt::CTRL | Qt::Key_V);
    item(edit, "Delete1", &TVeramoForm::ToolButton19Click, Qt::CTRL | Qt::Key_Delete);
    item(edit, "SelectAll1", &TVeramoForm::SelectAll1Click);
    edit->addAction(copyText);

    // Its command comes with the lap-times window; it starts hidden.
    QAction* lapTimes = addControl(QStringLiteral("TiemposEstimados1"), this);
    tools->addAction(lapTimes);
    lapTimes->setVisible(false);
    item(tools, "Reglas1", &TVeramoForm::Reglas1Click)->setCheckable(true);
}

void TVeramoForm::watchCurveButtons() {
    for (const char* name : kCurveButtons)
        if (QToolButton* b = toolButton(QLatin1String(name)))
            b->installEventFilter(this);
}

void TVeramoForm::releaseCurveButtons(const QString& except) {
    for (const char* name : kCurveButtons)
        if (except != QLatin1String(name))
            if (QToolButton* b = toolButton(QLatin1String(name)); b && b->isDown())
                b->setDown(false);
}

void TVeramoForm::CurveButtonMouseDown(const QString& name) {
    if (QToolButton* b = toolButton(name)) {
        b->setDown(true);
        b->repaint();
    }
}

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
