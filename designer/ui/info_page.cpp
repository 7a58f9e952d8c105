/*
 * Builds the page once and then refills its grids on request from the design held in App. Stock
 * runs the other way too: each keystroke in a Stock cell is stored in the part and saved, and when
 * the edit ends the cells are rewritten from the stored values. m_stockParts links a grid row to
 * its part, so FillStockGrid must have run before typing can have an effect. The grid spacings use
 * one path both for storing typed text and for showing the current value.
 */
#include "ui/info_page.h"

#include "files/library_file.h"
#include "model/app/a_appl.h"
#include "model/info/info_tables.h"
#include "ui/edit_text_delegate.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Positions in the header list of the stock grid: Code 0, Section 1, Stock 2, Used 3, Free 4. They
// must change together with that list and with the cells FillStockGrid writes.
constexpr int kStockColumn = 2;
constexpr int kFreeColumn = 4;

// A grid whose columns all fit its width: a column with a sample value is
// as wide as that value or its header, the columns without one share the
// rest.
QTableWidget* makeGrid(const QStringList& headers, const QStringList& samples = {}) {
    auto* grid = new QTableWidget(0, int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    grid->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        // The sample list may be shorter than the headers or contain empty entries; those columns
        // stretch. The track length grid passes no samples, so its three columns share the width
        // equally.
        const QString sample = c < samples.size() ? samples[c] : QString();
        if (sample.isEmpty()) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            continue;
        }
        // The wider text wins and 16 pixels are added as a margin: a sample of 40 pixels under a
        // header of 52 gives a column of 68.
        const int text =
            std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(headers[c]));
        grid->setColumnWidth(c, text + 16);
    }
    return grid;
}

// Fills one row with read-only cells.
void setRow(QTableWidget* grid, int row, const QStringList& cells) {
    // Cells missing from the list become empty, so an empty list blanks the row. setItem takes
    // ownership and deletes the item that stood there, so pointers to old items must not be kept
    // over a refill.
    for (int c = 0; c < grid->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(c < cells.size() ? cells[c] : QString());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, c, item);
    }
}

// The box is made without a parent; it gets one when the caller adds it to a layout that belongs
// to the page.
QGroupBox* groupOf(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return box;
}

} // namespace

// Both references are kept, so the application object and the folders must outlive the page. The
// grids are created without rows here.
TInfoPage::TInfoPage(A_APPL& app, const ProgramFolders& folders, QWidget* parent)
    : QWidget(parent), App(app), Folders(folders) {
    setObjectName("InfoPage");
    auto* top = new QGridLayout;
    InfoBrand = new QLineEdit;
    InfoBrand->setObjectName("InfoBrand");
    InfoBrand->setEnabled(false);
    InfoBrandDesc = new QLineEdit;
    InfoBrandDesc->setObjectName("InfoBrandDesc");
    InfoBrandDesc->setEnabled(false);
    top->addWidget(new QLabel("Track Definition Type:"), 0, 0);
    top->addWidget(InfoBrand, 0, 1);
    top->addWidget(new QLabel("Description:"), 1, 0);
    top->addWidget(InfoBrandDesc, 1, 1);

    auto* spacings = new QHBoxLayout;
    // These calls create the edits and assign the members, so they must come before the object
    // names and connections below. The last argument is the index of the group's first unit label.
    spacings->addWidget(
        buildSpacingGroup("Design Grid Spacing", InfoDesignGridX, InfoDesignGridY, 0));
    spacings->addWidget(buildSpacingGroup("Room Grid Spacing", InfoRoomGridX, InfoRoomGridY, 2));
    spacings->addWidget(
        buildSpacingGroup("Define Grid Spacing", InfoDefineGridX, InfoDefineGridY, 4));
    spacings->addStretch();
    InfoDesignGridX->setObjectName("InfoDesignGridX");
    InfoDesignGridY->setObjectName("InfoDesignGridY");
    InfoRoomGridX->setObjectName("InfoRoomGridX");
    InfoRoomGridY->setObjectName("InfoRoomGridY");
    InfoDefineGridX->setObjectName("InfoDefineGridX");
    InfoDefineGridY->setObjectName("InfoDefineGridY");
    // editingFinished comes on Enter or when the field loses the focus. setText does not emit it,
    // so a handler can rewrite its own field without being called again.
    connect(InfoDesignGridX, &QLineEdit::editingFinished, this, [this] { InfoDesignGridXExit(); });
    connect(InfoDesignGridY, &QLineEdit::editingFinished, this, [this] { InfoDesignGridYExit(); });
    connect(InfoRoomGridX, &QLineEdit::editingFinished, this, [this] { InfoRoomGridXExit(); });
    connect(InfoRoomGridY, &QLineEdit::editingFinished, this, [this] { InfoRoomGridYExit(); });
    connect(InfoDefineGridX, &QLineEdit::editingFinished, this, [this] { InfoDefineGridXExit(); });
    connect(InfoDefineGridY, &QLineEdit::editingFinished, this, [this] { InfoDefineGridYExit(); });

    InfoTrackSectionsGrid = makeGrid({" Code", " Section", "Stock", "Used", "Free"},
                                     {"LC350X", "", "99999", "9999", "-9999"});
    InfoTrackSectionsGrid->setObjectName("InfoTrackSectionsGrid");
    InfoTrackSectionsGrid->setToolTip("Edit 'stock' to the amount of parts you own");
    // Only the Stock column takes typing (its cells alone are editable).
    InfoTrackSectionsGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The grid is the delegate's parent because setItemDelegate does not take ownership.
    auto* stockEditor = new EditTextDelegate(InfoTrackSectionsGrid);
    stockEditor->OnSetEditText = [this](int column, const QString& text, int row) {
        InfoTrackSectionsGridSetEditText(column, text, row);
    };
    // Once the edit ends the cell shows the stock that was stored.
    stockEditor->OnEditEnded = [this] { showStoredStock(); };
    InfoTrackSectionsGrid->setItemDelegate(stockEditor);

    InfoTrackLengthGrid = makeGrid({" Track", " Lane 1", " Lane 2"});
    InfoTrackLengthGrid->setObjectName("InfoTrackLengthGrid");
    InfoSectionsListGrid = makeGrid({"#", " Code", " Section", "Dir", "Height", "  I", " O"},
                                    {"99", "LC350X", "", "  L", "-128", " x", " x"});
    InfoSectionsListGrid->setObjectName("InfoSectionsListGrid");

    auto* grids = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(groupOf("Track Sections Info", InfoTrackSectionsGrid), 3);
    left->addWidget(groupOf("Track Lengths", InfoTrackLengthGrid), 1);
    grids->addLayout(left, 1);
    grids->addWidget(groupOf("Track Section List", InfoSectionsListGrid), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(spacings);
    layout->addLayout(grids, 1);
    UpdateUnitLabels();
}

// x and y are references to the page's members and are filled in here. A group takes two labels:
// with label 2 it fills InfoMetricLabels[2] and [3], named "InfoMetricLabel3" and
// "InfoMetricLabel4".
QWidget* TInfoPage::buildSpacingGroup(const QString& title, QLineEdit*& x, QLineEdit*& y,
                                      int label) {
    auto* box = new QGroupBox(title);
    auto* layout = new QGridLayout(box);
    x = new QLineEdit;
    y = new QLineEdit;
    for (int k = 0; k < 2; ++k) {
        QLineEdit* edit = k == 0 ? x : y;
        edit->setFixedWidth(80);
        InfoMetricLabels[label + k] = new QLabel;
        InfoMetricLabels[label + k]->setObjectName(QString("InfoMetricLabel%1").arg(label + k + 1));
        layout->addWidget(new QLabel(k == 0 ? "X:" : "Y:"), k, 0);
        layout->addWidget(edit, k, 1);
        layout->addWidget(InfoMetricLabels[label + k], k, 2);
    }
    return box;
}

// A null brand empties both fields.
void TInfoPage::ShowBrand(const L_BRAND* brand) {
    InfoBrand->setText(brand ? brand->Code : QString());
    InfoBrandDesc->setText(brand ? brand->Description : QString());
}

// Changes the unit captions only; the numbers in the edits stay as they are.
void TInfoPage::UpdateUnitLabels() {
    for (QLabel* label : InfoMetricLabels)
        label->setText(App.Metric ? "cm" : "inch");
}

void TInfoPage::FillStockGrid() {
    const auto rows = CountStock(App.DesignView.Design, App.DesignView.Design.ActiveBrand);
    QTableWidget* grid = InfoTrackSectionsGrid;
    // The rows must exist before they are filled, since setItem ignores a row outside the grid.
    grid->setRowCount(int(rows.size()));
    m_stockParts.clear();
    for (int r = 0; r < int(rows.size()); ++r) {
        const StockRow& s = rows[std::size_t(r)];
        // Added in the same pass as the grid row, so that m_stockParts[r] is the part shown in row
        // r.
        m_stockParts.push_back(s.Part);
        setRow(grid, r,
               {s.Part->Code, s.Part->Description, QString::number(s.Stock),
                QString::number(s.Used), QString::number(s.Free)});
        // This has to follow setRow, which puts in new items that are all read-only.
        grid->item(r, kStockColumn)
            ->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

void TInfoPage::InfoTrackSectionsGridSetEditText(int column, const QString& text, int row) {
    if (column != kStockColumn)
        return;
    // The row's part, wherever it stands now: the library may have been
    // edited from the Define menu since the grid was filled.
    L_BRAND* brand = App.DesignView.Design.ActiveBrand;
    // Before the first fill m_stockParts is empty, so every row is turned away here.
    if (!brand || row < 0 || row >= int(m_stockParts.size()))
        return;
    const int index = brand->PartIndex(m_stockParts[std::size_t(row)]);
    // When nothing is stored the call ends here, before the table is written and before index is
    // used to reach into Parts.
    if (!StoreTypedStock(brand, index, text))
        return;
    // The stock table follows every change at once; a table that cannot be
    // written keeps the value in memory, without a message.
    (void)SaveStock(App.Library, QFileInfo(Folders.writePath("Stock.df3")).path());
    const L_PARTDEF& part = brand->Parts[index];
    // Only Free is updated while typing; the Stock cell still has its editor open and is left to
    // showStoredStock. Free may be negative: a stock of 3 with 5 used shows -2.
    if (QTableWidgetItem* free = InfoTrackSectionsGrid->item(row, kFreeColumn))
        free->setText(QString::number((long long)part.Stock - part.Used));
}

void TInfoPage::showStoredStock() {
    const L_BRAND* brand = App.DesignView.Design.ActiveBrand;
    QTableWidget* grid = InfoTrackSectionsGrid;
    // The end of an edit does not say which row it was, so all rows are rewritten. This replaces
    // typed text that was not stored, and running it twice for one edit gives the same result.
    for (int r = 0; brand && r < int(m_stockParts.size()) && r < grid->rowCount(); ++r) {
        const L_PARTDEF* part = m_stockParts[std::size_t(r)];
        // The lookup comes before any field of the part is read. A part that is no longer in the
        // active brand is skipped, and its row keeps the old text.
        if (brand->PartIndex(part) < 0)
            continue;
        grid->item(r, kStockColumn)->setText(QString::number(part->Stock));
        grid->item(r, kFreeColumn)->setText(QString::number((long long)part->Stock - part->Used));
    }
}

void TInfoPage::FillTrackLengthGrid() {
    const auto rows = LaneLengths(App.DesignView.Design);
    QTableWidget* grid = InfoTrackLengthGrid;
    // At least one row is kept: without tracks the grid shows one blank line, since max(1, 0) is
    // 1. The first row is blanked beforehand and overwritten if there is data.
    grid->setRowCount(std::max(1, int(rows.size())));
    setRow(grid, 0, {});
    for (int r = 0; r < int(rows.size()); ++r) {
        const LaneLengthRow& t = rows[std::size_t(r)];
        setRow(grid, r,
               {"Track " + QString::number(t.Number), LaneLengthText(t.Lane1, App.Metric),
                LaneLengthText(t.Lane2, App.Metric)});
    }
}

void TInfoPage::FillSectionListGrid() {
    const auto rows = SectionList(App.DesignView.Design, &App.DesignView.Design.Placeholder);
    QTableWidget* grid = InfoSectionsListGrid;
    // The same rule as for the track lengths: an empty list leaves one blank row.
    grid->setRowCount(std::max(1, int(rows.size())));
    setRow(grid, 0, {});
    for (int r = 0; r < int(rows.size()); ++r)
        setRow(grid, r, SectionListCells(rows[std::size_t(r)]));
}

void TInfoPage::spacingExit(QLineEdit* edit, float& spacing, float lowerLimit) {
    // The spacing goes in by reference, and the returned text replaces what was typed, so the
    // field shows what StoreGridSpacing made of the input.
    edit->setText(StoreGridSpacing(spacing, edit->text(), lowerLimit));
}

void TInfoPage::InfoDesignGridXExit() {
    spacingExit(InfoDesignGridX, App.DesignView.GridX, ViewGridLowerLimit);
}
void TInfoPage::InfoDesignGridYExit() {
    spacingExit(InfoDesignGridY, App.DesignView.GridY, ViewGridLowerLimit);
}
void TInfoPage::InfoRoomGridXExit() {
    spacingExit(InfoRoomGridX, App.RoomView.GridX, ViewGridLowerLimit);
}
void TInfoPage::InfoRoomGridYExit() {
    spacingExit(InfoRoomGridY, App.RoomView.GridY, ViewGridLowerLimit);
}
void TInfoPage::InfoDefineGridXExit() {
    // The define view has a lower limit of its own; the design and room views share
    // ViewGridLowerLimit.
    spacingExit(InfoDefineGridX, App.DefineView.GridX, DefineGridLowerLimit);
}
void TInfoPage::InfoDefineGridYExit() {
    spacingExit(InfoDefineGridY, App.DefineView.GridY, DefineGridLowerLimit);
}

void TInfoPage::ShowGridSpacings() {
    // This goes through the same path as leaving a field, so text already standing in an edit is
    // read as if it had just been typed, not simply overwritten.
    InfoDesignGridXExit();
    InfoDesignGridYExit();
    InfoRoomGridXExit();
    InfoRoomGridYExit();
    InfoDefineGridXExit();
    InfoDefineGridYExit();
}
