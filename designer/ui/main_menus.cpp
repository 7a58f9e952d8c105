/*
 * Builds the main window's menu bar and its two toolbars, Design and Border, and wires each
 * command to the window's own click methods. Menu entries come from two small helpers, and the
 * actions the window needs later are kept in its fields. Undo and Redo are single actions shared
 * by the Edit menu and the Design toolbar, so buildMenus must run before buildToolbars. Undo, Redo
 * and the border buttons go through designOnly, which drops the command unless the Design page is
 * shown; the other commands reach their methods from whichever page is open.
 */
#include "ui/main_form.h"

#include "ui/tool_icons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// Adds a plain entry that the menu owns. Without a shortcut the action's shortcut is left
// untouched, which is how most Design menu entries are made.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// An entry with a tick. Qt flips the tick before it emits triggered, so a click method already
// sees the new state; calling setChecked from code moves the tick without running the click
// method.
QAction* check(QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
    QAction* action = item(menu, caption, shortcut);
    action->setCheckable(true);
    return action;
}

} // namespace

void TMainForm::buildMenus() {
    DesignMenu = menuBar()->addMenu("&Design");
    NewMenu = item(DesignMenu, "&New design wizard");
    OpenMenu = item(DesignMenu, "&Open design...");
    ImportTr2Menu = item(DesignMenu, "Import .tr&2...");
    SaveMenu = item(DesignMenu, "&Save");
    SaveAsMenu = item(DesignMenu, "Save &As...");
    DesignMenu->addSeparator();
    PageSetupMenu = item(DesignMenu, "Page S&etup...");
    PrintMonochromeMenu = item(DesignMenu, "Print &Monochrome");
    // Made checkable by hand because check() asks for a shortcut and this entry has none.
    PrintMonochromeMenu->setCheckable(true);
    PrintMenu = item(DesignMenu, "&Print Design...");
    DesignMenu->addSeparator();
    ShowTracklistMenu = item(DesignMenu, "Show &Tracklist (HTML)...");
    DesignMenu->addSeparator();
    // The four recent file entries start without a caption. The array counts from 0 but the object
    // names and LastFileMenuClick count from 1: k = 0 gives LastFile1Menu and calls
    // LastFileMenuClick(1), k = 3 gives LastFile4Menu and calls LastFileMenuClick(4).
    for (int k = 0; k < 4; ++k) {
        LastFileMenus[k] = DesignMenu->addAction(QString());
        LastFileMenus[k]->setObjectName(QString("LastFile%1Menu").arg(k + 1));
        // k is captured by value, since the loop variable is gone by the time an entry is clicked.
        connect(LastFileMenus[k], &QAction::triggered, this,
                [this, k] { LastFileMenuClick(k + 1); });
    }
    // Unlike the other separators this one is kept in a field, so that it can still be reached
    // after the menu is built.
    LastFileLineMenu = DesignMenu->addSeparator();
    ExitMenu = item(DesignMenu, "&Exit");

    EditMenu = menuBar()->addMenu("&Edit");
    UndoMenu = item(EditMenu, "&Undo design", QKeySequence("Ctrl+Z"));
    RedoMenu = item(EditMenu, "&Redo design", QKeySequence("Ctrl+Shift+Z"));
    // The icon and the short tool tip are for the Design toolbar, which shows these same two
    // actions; the menu keeps the longer captions.
    UndoMenu->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    RedoMenu->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    UndoMenu->setToolTip("Undo");
    RedoMenu->setToolTip("Redo");

    // No tick is set here, so these entries start unticked until other code sets them. Each
    // shortcut is Ctrl+Alt with a letter of its own; a new entry must not reuse one, because Qt
    // treats a shortcut shared by two enabled actions as ambiguous and triggers neither.
    OptionsMenu = menuBar()->addMenu("&Options");
    MetricMenu = check(OptionsMenu, "&Metric", QKeySequence("Ctrl+Alt+M"));
    FilledMenu = check(OptionsMenu, "&Filled", QKeySequence("Ctrl+Alt+F"));
    RulerMenu = check(OptionsMenu, "&Ruler", QKeySequence("Ctrl+Alt+R"));
    OutOfStockMenu = check(OptionsMenu, "Show Ou&t of stock", QKeySequence("Ctrl+Alt+T"));
    ShowPointsMenu = check(OptionsMenu, "&Show Points", QKeySequence("Ctrl+Alt+S"));
    ShowPartCodesMenu = check(OptionsMenu, "Show Part &Codes", QKeySequence("Ctrl+Alt+C"));
    DesignGridMenu = check(OptionsMenu, "&Design Grid", QKeySequence("Ctrl+Alt+D"));
    RoomGridMenu = check(OptionsMenu, "R&oom Grid", QKeySequence("Ctrl+Alt+O"));
    DefineGridMenu = check(OptionsMenu, "Define &Grid", QKeySequence("Ctrl+Alt+G"));

    HelpMenu = menuBar()->addMenu("&Help");
    // The Help entries are needed only for the connections below, so they stay local; the menu
    // owns them.
    QAction* helpTopics = item(HelpMenu, "&Help Topics", QKeySequence(Qt::Key_F1));
    QAction* tutorial = item(HelpMenu, "Tutorial");
    QAction* about = item(HelpMenu, "&About...");

    connect(NewMenu, &QAction::triggered, this, [this] { NewMenuClick(); });
    connect(OpenMenu, &QAction::triggered, this, [this] { OpenButtonClick(); });
    connect(ImportTr2Menu, &QAction::triggered, this, [this] { ImportTr2MenuClick(); });
    connect(SaveMenu, &QAction::triggered, this, [this] { SaveButtonClick(); });
    connect(SaveAsMenu, &QAction::triggered, this, [this] { SaveAsMenuClick(); });
    connect(PageSetupMenu, &QAction::triggered, this, [this] { PageSetupMenuClick(); });
    connect(PrintMonochromeMenu, &QAction::triggered, this, [this] { PrintMonochromeMenuClick(); });
    connect(PrintMenu, &QAction::triggered, this, [this] { PrintMenuClick(); });
    connect(ShowTracklistMenu, &QAction::triggered, this, [this] { ShowTracklistMenuClick(); });
    connect(ExitMenu, &QAction::triggered, this, [this] { ExitMenuClick(); });
    // The page is tested at the moment of the command, not when connecting. Ctrl+Z, the menu entry
    // and the toolbar button all trigger this one action, so the single test covers all three.
    connect(UndoMenu, &QAction::triggered, this, designOnly([this] { UndoButtonClick(); }));
    connect(RedoMenu, &QAction::triggered, this, designOnly([this] { RedoButtonClick(); }));
    connect(MetricMenu, &QAction::triggered, this, [this] { MetricMenuClick(); });
    connect(FilledMenu, &QAction::triggered, this, [this] { FilledMenuClick(); });
    connect(RulerMenu, &QAction::triggered, this, [this] { RulerMenuClick(); });
    connect(OutOfStockMenu, &QAction::triggered, this, [this] { OutOfStockMenuClick(); });
    connect(ShowPointsMenu, &QAction::triggered, this, [this] { ShowPointsMenuClick(); });
    connect(ShowPartCodesMenu, &QAction::triggered, this, [this] { ShowPartCodesMenuClick(); });
    connect(DesignGridMenu, &QAction::triggered, this, [this] { DesignGridMenuClick(); });
    connect(RoomGridMenu, &QAction::triggered, this, [this] { RoomGridMenuClick(); });
    connect(DefineGridMenu, &QAction::triggered, this, [this] { DefineGridMenuClick(); });
    connect(helpTopics, &QAction::triggered, this, [this] { HelpTopicsMenuClick(); });
    connect(tutorial, &QAction::triggered, this, [this] { TutorialMenuClick(); });
    connect(about, &QAction::triggered, this, [this] { AboutMenuClick(); });
}

void TMainForm::buildToolbars() {
    DesignToolbar = addToolBar("Design");
    // Qt's saveState and restoreState recognise a toolbar by its object name, so changing the name
    // makes an earlier saved position no longer match.
    DesignToolbar->setObjectName("DesignToolbar");
    // The hint doubles as the action's text and its tool tip. The action is returned so that each
    // call can give it an object name.
    auto button = [this](const QString& hint, const QIcon& icon, auto handler) {
        QAction* a = DesignToolbar->addAction(icon, hint);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    button("New design", style()->standardIcon(QStyle::SP_FileIcon), [this] {
        NewMenuClick();
    })->setObjectName("NewButton");
    button("Open design", style()->standardIcon(QStyle::SP_DialogOpenButton), [this] {
        OpenButtonClick();
    })->setObjectName("OpenButton");
    button("Save design", style()->standardIcon(QStyle::SP_DialogSaveButton), [this] {
        SaveButtonClick();
    })->setObjectName("SaveButton");
    button("Print design", ToolIconOf(ToolIcon::Print), [this] {
        PrintMenuClick();
    })->setObjectName("PrintButton");
    DesignToolbar->addSeparator();
    // These are the menu's own actions rather than copies, so enabling or disabling one changes
    // the menu entry and the button together.
    DesignToolbar->addAction(UndoMenu);
    DesignToolbar->addAction(RedoMenu);

    BorderDock = addToolBar("Border");
    BorderDock->setObjectName("BorderDock");
    // Hiding the toggle action takes this bar out of the main window's toolbar context menu, so
    // the user cannot switch it on or off there.
    BorderDock->toggleViewAction()->setVisible(false);
    BorderSet = new QCheckBox("&Set border");
    BorderSet->setToolTip("Add or Remove");
    BorderSet->setChecked(true);
    BorderDock->addWidget(BorderSet);
    InnerBorder = new QToolButton;
    InnerBorder->setText("&Inner");
    InnerBorder->setToolTip("Add or Remove Inner Border");
    OuterBorder = new QToolButton;
    OuterBorder->setText("&Outer");
    OuterBorder->setToolTip("Add or Remove Outer Border");
    BorderDock->addWidget(InnerBorder);
    BorderDock->addWidget(OuterBorder);
    // Tool buttons are not actions, so their clicked signal needs the Design page test of its own.
    connect(InnerBorder, &QToolButton::clicked, this, designOnly([this] { InnerBorderClick(); }));
    connect(OuterBorder, &QToolButton::clicked, this, designOnly([this] { OuterBorderClick(); }));
}
