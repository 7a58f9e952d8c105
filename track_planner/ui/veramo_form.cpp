/*
 * Builds the main window and connects its commands. A menu item triggers a named action of the
 * action list, the action calls an Execute method, and questions to the user go through the
 * replaceable functions in `dialogs`. The constructor runs the build steps in a fixed order,
 * because later steps look up by name what earlier ones registered. After that, window events
 * drive the work: activation refreshes the form, status tips fill the first panel, and closing
 * asks FormCloseQuery first.
 */
#include "ui/veramo_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QToolBar>

#include "texts/own_texts.h"
#include "texts/text_bindings.h"
#include "texts/text_table.h"
#include "ui/about_box.h"
#include "ui/apply_texts.h"
#include "ui/image_view.h"
#include "ui/info_form.h"
#include "ui/notes_form.h"
#include "ui/pictures.h"
#include "ui/qt_translations.h"
#include "ui/save_question.h"

// Child forms and the pictures come first, then the action list, and only then the menus that bind
// to it. connectEditCopy needs both the EditCopy1 action and its menu item to exist. FormCreate
// runs last, on a fully built window.
TVeramoForm::TVeramoForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("VeramoForm"));
    setMinimumSize(452, 300);
    resize(1000, 700);

    Form7 = new TForm7(this);
    Form9 = new TForm9(this);
    Form11 = new TForm11(this);
    // The notes are saved with the circuit: typing in them is a change that
    // the save question must protect.
    connect(Form11->Memo1, &QPlainTextEdit::textChanged, this,
            [this] { Document.Circuit.Modified = 1; });
    AboutBox = new TAboutBox(this);
    m_pictures.emblem = MakeEmblem();
    m_pictures.icons = MakeIconImages();

    buildActionList();
    buildMenus();
    buildToolBars();
    buildWorkArea();
    buildStatusBar();
    installDefaultDialogs();
    buildSettingsCommands();
    buildLaneCommands();
    buildStockCommands();
    connectEditCopy();
    m_lastFolder = QDir::currentPath();

    FormCreate();
    // Until this is set, event() skips FormActualize, so an activation can't refresh a half-built
    // window.
    m_created = true;
}

// The child widgets are deleted by the base class, after this class's own members are gone. A
// focus change at that moment would otherwise run updateEditCopy on a destroyed action table.
TVeramoForm::~TVeramoForm() {
    // Children going away move the focus; this window must not hear of it.
    disconnect(m_focusWatch);
}

void TVeramoForm::ShowMessage(const InfoMessage& message) {
    Form7->ShowInfo(message, Document.Language);
}

// Registers the action under its name so that control() finds it. `owner` is its Qt parent and
// deletes it; adding a name again makes the table point to the newer action.
QAction* TVeramoForm::addControl(const QString& name, QObject* owner) {
    auto* action = new QAction(owner);
    action->setObjectName(name);
    m_controls[name] = action;
    return action;
}

// Looks in the table first and then searches all child objects. The result is null when neither
// knows the name, so callers must check it.
QAction* TVeramoForm::control(const QString& name) const {
    const auto it = m_controls.find(name);
    if (it != m_controls.end())
        return it->second;
    // Controls added later by their own commands are found by name.
    return findChild<QAction*>(name);
}

QMenu* TVeramoForm::menu(const QString& name) const {
    const auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

// Creates the actions that do the work, kept apart from the menu items that trigger them. They
// belong to a plain child object, and m_actions finds them by name.
void TVeramoForm::buildActionList() {
    auto* list = new QObject(this);
    list->setObjectName(QStringLiteral("ActionList1"));
    auto action = [this, list](const QString& name, auto handler) {
        auto* a = new QAction(list);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        m_actions[name] = a;
    };
    action(QStringLiteral("FileNew1"), [this] { FileNew1Execute(); });
    action(QStringLiteral("FileOpen1"), [this] { FileOpen1Execute(); });
    action(QStringLiteral("FileSave1"), [this] { FileSave1Execute(); });
    // Both save actions run the same method, so a change in FileSave1Execute affects both menu
    // items.
    action(QStringLiteral("FileSaveAs1"), [this] { FileSave1Execute(); });
    action(QStringLiteral("FileExit1"), [this] { FileExit1Execute(); });
    action(QStringLiteral("HelpAbout1"), [this] { HelpAbout1Execute(); });
    // The standard edit-copy action: the selected text of the focused field.
    action(QStringLiteral("EditCopy1"), [] {
        // With no focus, or with focus on another kind of widget, all three casts give null and
        // nothing is copied. QPlainTextEdit does not derive from QTextEdit, so each needs its own
        // test.
        QWidget* w = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->copy();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            plain->copy();
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            rich->copy();
    });
}

// A menu item or tool button that runs an action of the action list.
void TVeramoForm::bindToAction(QAction* control, const QString& actionName) {
    // at() throws for an unknown name, so the action must already have been registered by
    // buildActionList.
    QAction* target = m_actions.at(actionName);
    // Triggering a disabled action does nothing, so disabling the target stops each control bound
    // to it. The control's own enabled state does not follow and has to be set separately, as
    // updateEditCopy does.
    connect(control, &QAction::triggered, target, &QAction::trigger);
}

void TVeramoForm::buildMenus() {
    auto addMenu = [this](const QString& name) {
        QMenu* m = menuBar()->addMenu(name);
        m->setObjectName(name);
        m_menus[name] = m;
        return m;
    };
    // Makes a registered control, binds it to an action of the list and appends it to the menu, so
    // the order of calls is the order of the items.
    auto item = [this](QMenu* menu, const QString& name, const QString& actionName,
                       QKeySequence shortcut = {}) {
        QAction* a = addControl(name, this);
        a->setShortcut(shortcut);
        bindToAction(a, actionName);
        menu->addAction(a);
        return a;
    };
    QMenu* file = addMenu(QStringLiteral("File1"));
    item(file, QStringLiteral("FileNewItem"), QStringLiteral("FileNew1"), Qt::CTRL | Qt::Key_N);
    item(file, QStringLiteral("FileOpenItem"), QStringLiteral("FileOpen1"), Qt::CTRL | Qt::Key_O);
    item(file, QStringLiteral("FileSaveItem"), QStringLiteral("FileSave1"), Qt::CTRL | Qt::Key_S);
    item(file, QStringLiteral("FileSaveAsItem"), QStringLiteral("FileSaveAs1"));
    file->addSeparator();
    item(file, QStringLiteral("FileExitItem"), QStringLiteral("FileExit1"));

    QMenu* edit = addMenu(QStringLiteral("Edit1"));
    QAction* copy = item(edit, QStringLiteral("CopyItem"), QStringLiteral("EditCopy1"),
                         Qt::CTRL | Qt::ALT | Qt::Key_C);
    // The default context would work only while this window is active; this one lets the shortcut
    // also copy from other windows of the program, such as the notes.
    copy->setShortcutContext(Qt::ApplicationShortcut);
    // Opening the menu checks the selection again, so the item is right even if no focus or
    // selection signal came before.
    connect(edit, &QMenu::aboutToShow, this, &TVeramoForm::updateEditCopy);

    buildEditMenus(file, edit);
    buildToolsMenu(addMenu(QStringLiteral("Tracks1")));

    QMenu* help = addMenu(QStringLiteral("Help1"));
    item(help, QStringLiteral("HelpAboutItem"), QStringLiteral("HelpAbout1"));
}

// The images, the handle and the frame are siblings on one canvas, and later siblings lie above
// earlier ones: Image1 is at the bottom and Shape1 on top. Changing the order of creation changes
// what covers what.
void TVeramoForm::buildWorkArea() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The canvas keeps the size it is given, and the scroll box shows scroll bars when that is
    // larger than the view.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("ScrollBoxContents"));
    Image1 = new ImageView(m_canvas);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Without tracking, move events would arrive only while a mouse button is held down.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    Image2 = new ImageView(m_canvas);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->hide();
    Image3 = new ImageView(m_canvas);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->hide();
    Image4 = new QWidget(m_canvas);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setAutoFillBackground(true);
    // Its own role: it would otherwise take the scroll box's dark grey.
    Image4->setBackgroundRole(QPalette::Window);
    QPalette pal = Image4->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Image4->setPalette(pal);
    Image4->setCursor(Qt::SizeFDiagCursor);
    Image4->resize(5, 5);
    Image4->installEventFilter(this);
    Shape1 = new QFrame(m_canvas);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    // The frame lies above the images, so it must let the mouse through to them.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();
    // The canvas was created without a parent; the scroll box takes ownership of it here.
    ScrollBox1->setWidget(m_canvas);
    ScrollBox1->viewport()->setMouseTracking(true);
    ScrollBox1->viewport()->installEventFilter(this);
    setCentralWidget(ScrollBox1);
}

void TVeramoForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    // Panel widths in pixels; 0 marks the last panel, which gets no fixed width and stretches over
    // the space left.
    int widths[4] = {220, 150, 150, 0};
    // The first panel shows the long hints: wide enough for the longest of
    // either language.
    const QFontMetrics metrics(bar->font());
    // The 12 is room around the text. A longest hint of 300 pixels makes the panel 312 wide, while
    // one of 200 gives 212 and leaves it at 220.
    for (const QString& hint : statusHintTexts())
        widths[0] = std::max(widths[0], metrics.horizontalAdvance(hint) + 12);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0)
            label->setFixedWidth(widths[i]);
        bar->addWidget(label, widths[i] > 0 ? 0 : 1);
        m_panels[i] = label;
    }
}

// The dialogs match the pattern without regard to case, so lower-case
// file names are offered too.
void TVeramoForm::installDefaultDialogs() {
    dialogs.askSave = [this] { return Form9->exec(); };
    dialogs.askOverwriteStock = [this] {
        // Enter must never write over the user's file: No is the default.
        return QMessageBox::question(this, Text(Document.Language, InfoTexts::Attention),
                                     OwnTextIn(Document.Language, OwnText::OverwriteUnreadStock),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    dialogs.chooseSaveFile = [this](const QString& proposed) {
        QFileDialog dialog(this);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("Veramo Circuits File (*.VMC)"));
        // Added when the typed name has no suffix: "oval" becomes "oval.VMC".
        dialog.setDefaultSuffix(QStringLiteral("VMC"));
        const QFileInfo info(proposed);
        // A proposal with a full path opens its own folder, so /a/b/x.VMC starts in /a/b with
        // x.VMC filled in. A bare name starts in the last folder used.
        dialog.setDirectory(info.isAbsolute() ? info.absolutePath() : m_lastFolder);
        dialog.selectFile(info.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    dialogs.chooseOpenFile = [this] {
        QFileDialog dialog(this);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("Veramo Circuit (*.VMC)"));
        dialog.setDirectory(m_lastFolder);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    dialogs.showAbout = [this] { AboutBox->exec(); };
    dialogs.chooseTemplateFile = [this] {
        QFileDialog dialog(this);
        dialog.setObjectName(QStringLiteral("OpenDialog1"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("Bitmaps (*.BMP *.bmp)"));
        dialog.setWindowTitle(Text(Document.Language, TemplateDialogTitleSlot));
        dialog.setDirectory(m_lastFolder);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

void TVeramoForm::connectEditCopy() {
    // Follows the focus through all windows of the program and listens to the selection of each
    // text field that gets it. A field can get the focus many times, and the unique connection
    // keeps its signal from being connected again each time. Qt supports that only for member
    // functions, so the slot must not become a lambda.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (auto* line = qobject_cast<QLineEdit*>(now))
            connect(line, &QLineEdit::selectionChanged, this, &TVeramoForm::updateEditCopy,
                    Qt::UniqueConnection);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(now))
            connect(plain, &QPlainTextEdit::selectionChanged, this, &TVeramoForm::updateEditCopy,
                    Qt::UniqueConnection);
        else if (auto* rich = qobject_cast<QTextEdit*>(now))
            connect(rich, &QTextEdit::selectionChanged, this, &TVeramoForm::updateEditCopy,
                    Qt::UniqueConnection);
        updateEditCopy();
    });
    // Sets the starting state, since no focus change may have happened yet.
    updateEditCopy();
}

// The edit-copy item works on the focused text field that has a selection.
void TVeramoForm::updateEditCopy() {
    QWidget* w = QApplication::focusWidget();
    bool selection = false;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        selection = line->hasSelectedText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        selection = plain->textCursor().hasSelection();
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        selection = rich->textCursor().hasSelection();
    // The action and its menu item are switched together: the first decides whether copying runs,
    // the second whether the item looks available.
    m_actions.at(QStringLiteral("EditCopy1"))->setEnabled(selection);
    if (QAction* copy = control(QStringLiteral("CopyItem")))
        copy->setEnabled(selection);
}

// Reads the language from Document, so that must be set first, as StartVeramo does. Nothing here
// watches the language, so a later change needs another call.
void TVeramoForm::ApplyWindowTexts() {
    ApplyMainTexts(this, Document.Language);
    ApplyQtTranslations(Document.Language);
    AboutBox->Tagline->setText(OwnTextIn(Document.Language, OwnText::AboutTagline));
}

void TVeramoForm::ToolButton55Click() {
    // Only a hidden notes window is centred; one already open stays where the user put it. Its top
    // left corner goes half its size up and left of this window's centre, so a 300 by 200 frame
    // starts 150 left of it and 100 above.
    if (!Form11->isVisible()) {
        Form11->adjustSize();
        const QRect r = Form11->frameGeometry();
        Form11->move(frameGeometry().center() - QPoint(r.width() / 2, r.height() / 2));
    }
    Form11->show();
    Form11->raise();
    Form11->activateWindow();
    Form11->Memo1->setFocus();
}

void TVeramoForm::HelpAbout1Execute() {
    dialogs.showAbout();
}

void TVeramoForm::FileExit1Execute() {
    // Goes through closeEvent, so leaving by the menu asks the same question as closing the
    // window.
    close();
}

bool TVeramoForm::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::WindowActivate:
        if (m_created)
            FormActualize();
        break;
    case QEvent::StatusTip:
        // Long hints go to the first panel; the other panels stay.
        m_panels[0]->setText(static_cast<QStatusTipEvent*>(e)->tip());
        // The event stops here because QMainWindow would show the tip as a temporary status bar
        // message, which hides the panels. An empty tip clears the first panel.
        return true;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void TVeramoForm::closeEvent(QCloseEvent* e) {
    // The notes window is hidden only once closing is agreed; a refusal leaves both windows as
    // they were.
    if (FormCloseQuery()) {
        Form11->hide();
        e->accept();
    } else {
        e->ignore();
    }
}

void TVeramoForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}
