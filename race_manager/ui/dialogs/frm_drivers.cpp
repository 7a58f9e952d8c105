/*
 * Edits a working copy of the driver names in the list widget. Every showing fills it through
 * FormActivate from the driver file, or from the session's roster if that fails. Add, Edit and
 * Delete change only the widget and set DriversModified. The session changes only in commitList,
 * which OK runs directly and Cancel runs after a Yes; it writes the file first and then hands the
 * racing drivers to the session.
 */
#include "ui/dialogs/frm_drivers.h"

#include "race/driver_file.h"
#include "race/driver_roster.h"
#include "race/race_paths.h"
#include "race/session/session_flow.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/dialogs/frm_edit_driver.h"
#include "ui/main/xlq_folders.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
// One description is one line of the driver file.
QString typedDescription(const TFrmEditDriver& edit) {
    // A pasted line break would split one driver into two lines of the file, so each becomes a
    // space.
    QString text = edit.Desc->text();
    text.replace('\r', ' ').replace('\n', ' ');
    return text;
}

FileChoice driverFileChoice(const ProgramFolders& folders, const QString& title) {
    FileChoice choice;
    choice.title = title;
    choice.filter = "Data files (*.dat *.DAT);;All files (*)";
    choice.defaultSuffix = "Dat";
    choice.folder = exportFolder(folders);
    return choice;
}
} // namespace

// The session and the prompts are held by reference and must outlive the dialog. Without an edit
// dialog passed in, one is created as a child, which Qt deletes together with this dialog.
TFrmDrivers::TFrmDrivers(RaceSession& session, const DialogPrompts& prompts,
                         TFrmEditDriver* editDriver, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts),
      m_edit(editDriver ? editDriver : new TFrmEditDriver(this)) {
    setWindowTitle("Enter driver names");
    CarPanelHead = new QLabel(" Description", this);
    CarPanelHead->setFrameShape(QFrame::Panel);
    CarPanelHead->setFrameShadow(QFrame::Raised);
    DriverList = new QListWidget(this);
    DriverList->setMinimumSize(220, 260);
    cmdAdd = new QPushButton("&Add", this);
    CmdEdit = new QPushButton("&Edit", this);
    CmdDelete = new QPushButton("&Delete", this);
    cmdSaveAs = new QPushButton("&Save As...", this);
    cmdLoad = new QPushButton("&Load", this);
    cmdOK = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("&Cancel", this);

    LimitNote = new QLabel(this);
    LimitNote->setWordWrap(true);
    LimitNote->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(CarPanelHead, 0, 0);
    layout->addWidget(DriverList, 1, 0, 8, 1);
    // The five buttons take rows 1 to 5, the stretch row 6, OK row 7 and Cancel row 8. The list
    // therefore spans eight rows from row 1 and the note sits in row 9; another button means
    // changing these fixed numbers too.
    int row = 1;
    for (QPushButton* button : {cmdAdd, CmdEdit, CmdDelete, cmdSaveAs, cmdLoad})
        layout->addWidget(button, row++, 1);
    layout->setRowStretch(row++, 1);
    layout->addWidget(cmdOK, row++, 1);
    layout->addWidget(cmdCancel, row, 1);
    layout->addWidget(LimitNote, 9, 0, 1, 2);

    // No default button: Enter in the list must not add a driver.
    for (QPushButton* button : {cmdAdd, CmdEdit, CmdDelete, cmdSaveAs, cmdLoad, cmdOK, cmdCancel})
        button->setAutoDefault(false);

    runEditDriver = [](TFrmEditDriver& dialog) { return dialog.exec(); };

    connect(cmdAdd, &QPushButton::clicked, this, &TFrmDrivers::cmdAddClick);
    connect(CmdEdit, &QPushButton::clicked, this, &TFrmDrivers::cmdEditClick);
    connect(CmdDelete, &QPushButton::clicked, this, &TFrmDrivers::cmdDeleteClick);
    connect(cmdSaveAs, &QPushButton::clicked, this, &TFrmDrivers::cmdSaveAsClick);
    connect(cmdLoad, &QPushButton::clicked, this, &TFrmDrivers::cmdLoadClick);
    connect(cmdOK, &QPushButton::clicked, this, &TFrmDrivers::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TFrmDrivers::cmdCancelClick);
    connect(DriverList, &QListWidget::itemDoubleClicked, this, &TFrmDrivers::cmdEditClick);
}

QStringList TFrmDrivers::listedDrivers() const {
    QStringList names;
    for (int i = 0; i < DriverList->count(); ++i)
        names << DriverList->item(i)->text();
    return names;
}

// Replaces the whole list and selects the first entry, so that Edit and Delete have a target at
// once. DriversModified is left to the callers, which clear it afterwards.
void TFrmDrivers::setList(const QStringList& names) {
    DriverList->clear();
    DriverList->addItems(names);
    if (DriverList->count() > 0)
        DriverList->setCurrentRow(0);
    updateLimitNote();
}

void TFrmDrivers::updateLimitNote() {
    const int listed = DriverList->count();
    LimitNote->setText(onlyFirstDriversRaceText(listed));
    // A list of exactly MaxDrivers shows no note; one more brings it up.
    LimitNote->setVisible(listed > MaxDrivers);
    keepRoomForNote();
}

// The note wraps, and the minimum size a layout gives its window does not
// count the lines the note takes at a given width: the list, which keeps
// its own minimum height, then ran under the note. The dialog is kept as
// tall as its narrowest width needs.
void TFrmDrivers::keepRoomForNote() {
    QLayout* grid = layout();
    // Drops the layout's cached sizes, so that the note's new text and visibility count in the
    // measurement below.
    grid->invalidate();
    const QSize least = grid->totalMinimumSize();
    setMinimumHeight(std::max(least.height(), grid->totalMinimumHeightForWidth(least.width())));
}

void TFrmDrivers::FormActivate() {
    const QString fileName = driversReadPath(m_folders);
    // Starts from the roster, which stays in place when there is no file.
    QStringList names = m_session.DriverRoster;
    if (QFileInfo::exists(fileName)) {
        const QString error = loadDriverNames(fileName, names);
        if (!error.isEmpty()) {
            // The failed load was given this list to fill, so the roster is copied afresh.
            names = m_session.DriverRoster;
            // Said once the dialog is up: a message box opened while the
            // dialog is being shown left it without its size.
            if (isVisible())
                QTimer::singleShot(0, this, [this, error] {
                    m_prompts.error(this, error + "\nOK replaces it with the list shown.");
                });
        }
    } else {
        sortDriverNames(names);
    }
    setList(names);
    DriversModified = false;
}

// The file is read again at every showing, so edits dropped by an earlier Cancel do not come back.
void TFrmDrivers::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOverParent(this);
    FormActivate();
}

void TFrmDrivers::cmdAddClick() {
    // Checked before the edit dialog opens, so nobody types a name in vain. A loaded file may
    // already hold more than MaxDrivers; Add then refuses until enough entries are deleted.
    if (DriverList->count() >= MaxDrivers) {
        m_prompts.information(this, tooManyDriversText());
        return;
    }
    m_edit->Desc->clear();
    if (runEditDriver(*m_edit) != QDialog::Accepted)
        return;
    const QString name = typedDescription(*m_edit);
    // The position is worked out from the names now in the widget, and the new name goes in there
    // without the rest being sorted again.
    DriverList->insertItem(sortedInsertPosition(listedDrivers(), name), name);
    updateLimitNote();
    DriversModified = true;
}

void TFrmDrivers::cmdEditClick() {
    QListWidgetItem* item = DriverList->currentItem();
    // A list can have a current item that is not selected; only a visibly selected entry is
    // edited.
    if (!item || !item->isSelected())
        return;
    m_edit->Desc->setText(item->text());
    if (runEditDriver(*m_edit) != QDialog::Accepted)
        return;
    // The text changes in place, so the entry keeps its row.
    item->setText(typedDescription(*m_edit));
    DriversModified = true;
}

void TFrmDrivers::cmdDeleteClick() {
    QListWidgetItem* item = DriverList->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = DriverList->row(item);
    // takeItem gives up the list's ownership of the item, so it has to be deleted here.
    delete DriverList->takeItem(row);
    // The selection moves to the entry above: deleting row 3 selects row 2, and deleting row 0
    // selects the new row 0. An emptied list has nothing to select.
    if (DriverList->count() > 0)
        DriverList->setCurrentRow(std::max(row - 1, 0));
    updateLimitNote();
    DriversModified = true;
}

void TFrmDrivers::cmdLoadClick() {
    const QString fileName =
        m_prompts.openFileName(this, driverFileChoice(m_folders, "Load drivers"));
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    // Loads into a separate list, so a file that cannot be read leaves the shown drivers as they
    // were.
    QStringList names;
    const QString error = loadDriverNames(fileName, names);
    if (!error.isEmpty()) {
        m_prompts.error(this, error);
        return;
    }
    setList(names);
    DriversModified = false;
}

// Writes a copy of the list elsewhere. The roster and DriversModified stay untouched, so Cancel
// still asks about unsaved edits.
void TFrmDrivers::cmdSaveAsClick() {
    FileChoice choice = driverFileChoice(m_folders, "Save drivers as");
    choice.confirmOverwrite = false;
    const QString fileName = m_prompts.saveFileName(this, choice);
    if (fileName.isEmpty())
        return;
    const QString error = writeDriverFile(fileName, listedDrivers());
    if (!error.isEmpty())
        m_prompts.error(this, error);
    if (DriverList->count() > 0)
        DriverList->setCurrentRow(0);
}

// The list becomes the roster: written to "drivers.dat", the results and the
// heat schedule set up again for it. False (with a message) when the file
// cannot be written; nothing else changes then.
bool TFrmDrivers::commitList() {
    const QStringList names = listedDrivers();
    const QString error = writeDriverFile(driversWritePath(m_folders), names);
    if (!error.isEmpty()) {
        m_prompts.error(this, error);
        return false;
    }
    // Every listed driver stays in the file; the first ones race.
    RosterChanged(m_session, racingDrivers(names));
    DriversModified = false;
    return true;
}

// When the write fails the dialog stays open with the list intact, so the user can try again.
void TFrmDrivers::cmdOKClick() {
    if (commitList())
        accept();
}

void TFrmDrivers::cmdCancelClick() {
    // The order of the tests matters: the question comes only after a change, and the list is
    // committed only on Yes. If that commit fails the dialog stays open; on No it closes and the
    // edits are dropped.
    if (DriversModified && m_prompts.confirm(this, "Do you want to Save your changes?") &&
        !commitList())
        return;
    // Calls the base class by name, because this class's own reject() leads back here and would
    // recurse without end.
    QDialog::reject();
}

void TFrmDrivers::reject() {
    cmdCancelClick();
}
