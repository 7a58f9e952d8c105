#pragma once

#include "race/result_tables.h"
#include "ui/main/xlq_folders.h"

#include <QDialog>

#include <vector>

class QComboBox;
class RaceSession;
struct DialogPrompts;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Results": overall results, the event log and the lap times of the latest
// session, with the comma-separated and fixed-column exports.
class TFrmResults : public QDialog {
    Q_OBJECT
public:
    TFrmResults(RaceSession& session, const DialogPrompts& prompts, QWidget* parent = nullptr);

    // Rebuild the views (on every showing and tab switch).
    void FormActivate();
    void DisplayOverallResults();
    void DisplayEventLog();
    void DisplayLapTimes();
    void SortResults(int column);

    void CmdSaveAsClick();
    void cmdORSClick();

    const std::vector<TResultRow>& overallRows() const { return m_rows; }

    QTabWidget* PageControl = nullptr;
    QTreeWidget* ResultsView = nullptr;
    QTreeWidget* EventView = nullptr;
    QTreeWidget* LapView = nullptr;
    QComboBox* LaneSel = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdSaveAs = nullptr;
    QPushButton* cmdORS = nullptr;
    QPushButton* CmdPrint = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tabChanged(int index);
    void showOverallRows();
    RaceSession& m_session;
    const DialogPrompts& m_prompts;
    const ProgramFolders m_folders = xlqFolders();
    std::vector<TResultRow> m_rows;
};
