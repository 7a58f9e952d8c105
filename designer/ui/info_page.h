#pragma once

#include "common/program_folders.h"

#include <QWidget>

#include <vector>

class A_APPL;
class L_BRAND;
class L_PARTDEF;
class QLabel;
class QLineEdit;
class QTableWidget;

// The Info page: the design's brand, the stock of its parts against what the
// design uses (the one place where the stock is entered), the lane lengths
// of the tracks, the list of sections and the grid spacings of the views.
// The grids show a snapshot, refilled when the page is chosen and after a
// design is opened, imported or created.
class TInfoPage : public QWidget {
    Q_OBJECT
public:
    // folders: where the stock table is written.
    TInfoPage(A_APPL& app, const ProgramFolders& folders, QWidget* parent = nullptr);

    void FillStockGrid();
    void FillTrackLengthGrid();
    void FillSectionListGrid();
    // The brand fields follow the design's active brand.
    void ShowBrand(const L_BRAND* brand);
    void UpdateUnitLabels();

    // Stores a stock typed into the Stock column (row 0 is the first part),
    // writes the stock table and shows the new Free count.
    void InfoTrackSectionsGridSetEditText(int column, const QString& text, int row);

    void InfoDesignGridXExit();
    void InfoDesignGridYExit();
    void InfoRoomGridXExit();
    void InfoRoomGridYExit();
    void InfoDefineGridXExit();
    void InfoDefineGridYExit();
    // All six, as at start-up: writes the spacings into their edits.
    void ShowGridSpacings();

    QLineEdit* InfoBrand = nullptr;
    QLineEdit* InfoBrandDesc = nullptr;
    QLineEdit* InfoDesignGridX = nullptr;
    QLineEdit* InfoDesignGridY = nullptr;
    QLineEdit* InfoRoomGridX = nullptr;
    QLineEdit* InfoRoomGridY = nullptr;
    QLineEdit* InfoDefineGridX = nullptr;
    QLineEdit* InfoDefineGridY = nullptr;
    QLabel* InfoMetricLabels[6] = {};
    QTableWidget* InfoTrackSectionsGrid = nullptr;
    QTableWidget* InfoTrackLengthGrid = nullptr;
    QTableWidget* InfoSectionsListGrid = nullptr;

private:
    QWidget* buildSpacingGroup(const QString& title, QLineEdit*& x, QLineEdit*& y, int label);
    void spacingExit(QLineEdit* edit, float& spacing, float lowerLimit);
    void showStoredStock();

    A_APPL& App;
    const ProgramFolders& Folders;
    // The part shown in each row of the stock grid.
    std::vector<L_PARTDEF*> m_stockParts;
};
