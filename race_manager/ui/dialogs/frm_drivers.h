#pragma once

#include "ui/main/xlq_folders.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TFrmEditDriver;
class RaceSession;
struct DialogPrompts;

// The driver list: add, edit and delete drivers, load another driver file,
// save the list under another name. OK makes the list the roster, writes
// "drivers.dat" and sets up the results and the heat schedule again.
class TFrmDrivers : public QDialog {
    Q_OBJECT
public:
    // Escape and the window's close button cancel as the Cancel button does.
    void reject() override;
    TFrmDrivers(RaceSession& session, const DialogPrompts& prompts,
                TFrmEditDriver* editDriver = nullptr, QWidget* parent = nullptr);

    // Fills the list from "drivers.dat" (or the roster when there is none);
    // runs at every showing and may be called without showing the dialog.
    void FormActivate();

    void cmdAddClick();
    void cmdEditClick();
    void cmdDeleteClick();
    void cmdLoadClick();
    void cmdSaveAsClick();
    void cmdOKClick();
    void cmdCancelClick();

    QStringList listedDrivers() const;
    TFrmEditDriver* editDriver() const { return m_edit; }

    // How the edit dialog is run (tests answer it); returns its result.
    std::function<int(TFrmEditDriver&)> runEditDriver;

    // Set by Add, Edit and Delete; cleared when the list is loaded.
    bool DriversModified = false;

    QLabel* CarPanelHead = nullptr;
    QListWidget* DriverList = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* LimitNote = nullptr; // shown while the list holds more than can race

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setList(const QStringList& names);
    void updateLimitNote();
    void keepRoomForNote();
    bool commitList();
    RaceSession& m_session;
    const DialogPrompts& m_prompts;
    const ProgramFolders m_folders = xlqFolders();
    TFrmEditDriver* m_edit;
};
