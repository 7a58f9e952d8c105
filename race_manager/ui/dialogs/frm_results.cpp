#include "ui/dialogs/frm_results.h"

#include "race/race_paths.h"
#include "race/result_exports.h"
#include "race/result_log.h"
#include "race/session/race_session.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/main/xlq_folders.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QTreeWidget* makeView(QWidget* parent, const QStringList& headers, const QList<int>& widths) {
    auto* view = new QTreeWidget(parent);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        view->setColumnWidth(i, widths[i]);
    return view;
}

// Items are made first and added in one go: a long session has thousands.
void fillView(QTreeWidget* view, const QList<QStringList>& rows, bool centreLanes = false) {
    view->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(row);
        if (centreLanes)
            for (int c = 1; c < row.size(); ++c)
                item->setTextAlignment(c, Qt::AlignCenter);
        items.append(item);
    }
    view->addTopLevelItems(items);
}

// The width a column needs for its title (a language file's may be longer
// than the built-in one).
int titleWidth(QTreeWidget* view, int column) {
    return view->header()->sectionSizeHint(column);
}

// Widens the columns that are narrower than their titles, and keeps the
// view wide enough to show every column of its default width or its title's
// whole, beside a vertical scroll bar, but no wider than `widest`: a
// language file's titles must not push a column behind a scroll bar.
void widenToTitles(QTreeWidget* view, const QList<int>& defaultWidths, int widest) {
    int whole = 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < view->columnCount(); ++c) {
        view->setColumnWidth(c, std::max(view->columnWidth(c), titleWidth(view, c)));
        whole += std::max(defaultWidths.value(c), titleWidth(view, c));
    }
    view->setMinimumWidth(std::max(std::min(whole, widest), 0));
}

// Widens each column past its default width to its title and the widest
// entry it holds, so that no lap number or time is cut: a long practice runs
// to thousands of laps.
void fitColumnsToEntries(QTreeWidget* view, const QList<int>& defaultWidths) {
    const QFontMetrics metrics = view->fontMetrics();
    for (int c = 0; c < defaultWidths.size(); ++c) {
        int widestRow = -1;
        int widestText = 0;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            const int width = metrics.horizontalAdvance(view->topLevelItem(r)->text(c));
            if (width > widestText) {
                widestText = width;
                widestRow = r;
            }
        }
        int width = std::max(defaultWidths[c], titleWidth(view, c));
        if (widestRow >= 0)
            width =
                std::max(width, view->sizeHintForIndex(view->model()->index(widestRow, c)).width());
        view->setColumnWidth(c, width);
    }
}

const QList<int> OverallWidths{36, 100, 40, 80, 60, 60, 45, 50};
const QList<int> EventWidths{40, 40, 100, 40, 80, 60, 60, 50};
const QList<int> LapWidths{30, 49, 49, 49, 49, 49, 49, 49, 49};

enum Tab { OverallTab = 0, EventTab = 1, LapTab = 2 };

// The save dialog of an export, in the program folder; empty when cancelled.
QString askExportName(const DialogPrompts& prompts, QWidget* parent, const QString& folder,
                      const QString& title, const QString& filter, const QString& suffix) {
    FileChoice choice;
    choice.title = title;
    choice.filter = filter;
    choice.defaultSuffix = suffix;
    choice.folder = folder;
    return prompts.saveFileName(parent, choice);
}

// An export that failed is reported and the window stays; otherwise, and
// when nothing was chosen, the window closes, once it has said that some
// characters were written as '?'.
void closeAfterExport(const DialogPrompts& prompts, QDialog* window, const QString& fileName,
                      const QString& error, bool replaced) {
    if (!error.isEmpty()) {
        prompts.error(window, error);
        return;
    }
    if (replaced)
        prompts.information(window, replacedCharactersNote(fileName));
    window->reject();
}
} // namespace

TFrmResults::TFrmResults(RaceSession& session, const DialogPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts) {
    setWindowTitle("Results");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PageControl = new QTabWidget(this);
    ResultsView = makeView(this, overallHeaders(), OverallWidths);
    EventView = makeView(this, eventHeaders(), EventWidths);
    QStringList lapHeaders{"Lap"};
    for (int lane = 1; lane <= MaxLanes; ++lane)
        lapHeaders << QString::number(lane);
    LapView = makeView(this, lapHeaders, LapWidths);
    for (int c = 1; c <= MaxLanes; ++c)
        LapView->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    PageControl->addTab(ResultsView, "&Overall Results");
    PageControl->addTab(EventView, "&Event Log");
    PageControl->addTab(LapView, "&Lap Times");

    CmdClose = new QPushButton("&Close", this);
    CmdSaveAs = new QPushButton("&Save as...", this);
    cmdORS = new QPushButton(" &ORS", this);
    CmdPrint = new QPushButton("&Print", this);
    CmdPrint->hide();
    LaneSel = new QComboBox(this);
    for (int lane = 1; lane <= MaxLanes; ++lane)
        LaneSel->addItem(QString("Lane %1").arg(lane));
    LaneSel->setCurrentIndex(-1);

    auto* side = new QVBoxLayout;
    side->addWidget(CmdClose);
    side->addWidget(CmdSaveAs);
    side->addWidget(cmdORS);
    side->addWidget(LaneSel);
    side->addWidget(CmdPrint);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(side);
    resize(620, 360);
    cmdORS->hide();
    LaneSel->hide();

    connect(CmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdSaveAs, &QPushButton::clicked, this, &TFrmResults::CmdSaveAsClick);
    connect(cmdORS, &QPushButton::clicked, this, &TFrmResults::cmdORSClick);
    connect(PageControl, &QTabWidget::currentChanged, this, &TFrmResults::tabChanged);
    connect(ResultsView->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortResults(section + 1); });
}

void TFrmResults::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // What the window takes around a table: its frame, the tabs' frame and
    // the buttons beside them. A table may take the rest of the screen.
    const int around = frameGeometry().width() - PageControl->currentWidget()->width();
    const int widest = (screen() ? screen()->availableGeometry().width() : width()) - around;
    widenToTitles(ResultsView, OverallWidths, widest);
    widenToTitles(EventView, EventWidths, widest);
    // The window grows to what the tables need before it is placed.
    layout()->activate();
    centreOverParent(this);
    FormActivate();
}

void TFrmResults::FormActivate() {
    DisplayEventLog();
    tabChanged(PageControl->currentIndex());
}

void TFrmResults::tabChanged(int index) {
    if (index == OverallTab)
        DisplayOverallResults();
    else if (index == LapTab)
        DisplayLapTimes();
    const bool lapTab = index == LapTab;
    cmdORS->setVisible(lapTab);
    LaneSel->setVisible(lapTab);
    if (lapTab && LaneSel->currentIndex() < 0)
        LaneSel->setCurrentIndex(0);
}

void TFrmResults::showOverallRows() {
    QList<QStringList> rows;
    rows.reserve(qsizetype(m_rows.size()));
    for (const TResultRow& row : m_rows)
        rows.append(QStringList(row.cells.begin() + ColPosn, row.cells.end()));
    fillView(ResultsView, rows);
}

void TFrmResults::DisplayOverallResults() {
    m_rows = ::DisplayOverallResults(m_session.results, sessionKind(m_session.timing));
    showOverallRows();
}

void TFrmResults::SortResults(int column) {
    if (m_rows.empty())
        return;
    ::SortResults(m_rows, column);
    showOverallRows();
}

void TFrmResults::DisplayEventLog() {
    QList<QStringList> rows;
    for (const TEventRow& row : m_session.results.ResultLog)
        rows.append(QStringList(row.cells.begin(), row.cells.end()));
    fillView(EventView, rows);
}

void TFrmResults::DisplayLapTimes() {
    const std::vector<TLapRow> lapRows = ::DisplayLapTimes(m_session.timing);
    QList<QStringList> rows;
    rows.reserve(qsizetype(lapRows.size()));
    for (const TLapRow& row : lapRows)
        rows.append(QStringList(row.begin(), row.end()));
    fillView(LapView, rows, true);
    fitColumnsToEntries(LapView, LapWidths);
}

void TFrmResults::CmdSaveAsClick() {
    const QString fileName =
        askExportName(m_prompts, this, exportFolder(m_folders), "Save as",
                      "CSV (comma delimited) (*.csv *.CSV);;All files (*)", "CSV");
    QString error;
    bool replaced = false;
    if (!fileName.isEmpty()) {
        if (PageControl->currentIndex() == OverallTab)
            error = SaveOverallResults(fileName, m_rows, &replaced);
        else if (PageControl->currentIndex() == EventTab)
            error = SaveEventLog(fileName, m_session.results.ResultLog, &replaced);
        else if (PageControl->currentIndex() == LapTab)
            error = SaveLapTimes(fileName, ::DisplayLapTimes(m_session.timing));
    }
    closeAfterExport(m_prompts, this, fileName, error, replaced);
}

void TFrmResults::cmdORSClick() {
    const QString fileName = askExportName(m_prompts, this, exportFolder(m_folders), "ORS",
                                           "Text files (*.txt *.TXT);;All files (*)", "TXT");
    QString error;
    bool replaced = false;
    if (!fileName.isEmpty())
        error = SaveORSfile(fileName, LaneSel->currentIndex() + 1, m_session.timing,
                            m_session.results, &replaced);
    closeAfterExport(m_prompts, this, fileName, error, replaced);
}
