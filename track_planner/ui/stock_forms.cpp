/*
 * Builds the three stock windows: an editor for the counts, a fixed-width list window, and a small
 * tool window showing what is left. The editor is driven by one table: the constructor turns its
 * rows into labels and number fields, FormShow fills those fields from a stock, and Button4Click
 * reads them back through the same mapping. Visible wording is set separately by applyTexts, so a
 * window needs that call before its titles and labels make sense. The tool window creates its rows
 * on the first refresh that needs them, and listens to the whole application's events so that it
 * can hide while a modal window is open.
 */
#include "ui/stock_forms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "model/stock_control.h"
#include "model/track_list_compute.h"
#include "texts/text_table.h"
#include "ui/default_button.h"
#include "ui/pictures.h"

namespace {

// With this in a brand column the row gets no edit box there, and the grid cell stays empty.
constexpr int None = -1;      // no field
// Here an edit box is made but kept out of `fields`, so it is neither loaded from the stock nor
// stored to it.
constexpr int NoCounter = -2; // a field that stands for no count
// Text number of each tab's title, indexed by the page number used in kRows.
const int kPageTexts[5] = {55, 56, 57, 58, 129};

// Page, name, NINCO counter, SCX counter, border counters, never shown.
struct StockRow {
    // `ninco` and `scx` index Counts, or BorderCounts when `border` is true, so the same number
    // means different counters in the two kinds of row.
    int page, nameText, ninco, scx;
    bool border;
    bool hidden = false;
};
// Rows appear on their page in table order, and the page must be 0 to 4. For example {2, 22, 8,
// None, false} puts text 22 on the third page, with a NINCO field for Counts[BrandNINCO][8] and
// nothing under SCX.
const StockRow kRows[] = {
    {0, 14, 0, 0, false},
    {0, 15, 1, 1, false},
    {0, 16, 2, 2, false},
    {0, 21, 7, 7, false},
    {1, 18, 4, 4, false},
    {1, 17, 3, 3, false},
    {1, 19, 5, 5, false},
    {1, 20, 6, 6, false},
    {2, 23, 9, 9, false},
    {2, 22, 8, None, false},
    {2, 113, None, 10, false},
    {2, 114, None, 11, false},
    {2, 115, None, 12, false},
    {2, 193, 13, None, false},
    {2, 194, 14, None, false},
    {3, 26, 2, 2, true},
    {3, 27, 3, 3, true},
    {3, 128, None, 0, true},
    // Kept in the stock file but offered nowhere: the full straight border
    // still goes through the dialog unchanged, and the barriers have no count.
    {3, 25, 1, 1, true, true},
    {3, 126, NoCounter, NoCounter, true, true},
    {4, 31, 9, 9, true},
    {4, 130, 5, 5, true},
    {4, 29, 8, 8, true},
    {4, 28, 4, 4, true},
    {4, 33, 10, 10, true},
    {4, 32, 6, 6, true},
    {4, 35, 11, 11, true},
    {4, 34, 7, 7, true},
};

// Columns of the Stock Control grid; row 0 holds the brand headings.
enum StockControlColumn { PictureColumn, NameColumn, NincoColumn, ScxColumn };

// Loading and storing both go through this one mapping, so a field can't be shown from one counter
// and saved to another. The reference points into `list` and lives no longer than it does.
int& counter(TTrackList& list, const TForm1::Field& f) {
    return f.border ? list.BorderCounts[f.brand][f.index] : list.Counts[f.brand][f.index];
}

} // namespace

// Builds pages, fields and buttons from kRows. Tab titles, names and button labels stay empty
// until applyTexts, and the fields stay empty until FormShow.
TForm1::TForm1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form1"));
    PageControl1 = new QTabWidget(this);
    // Every page's name stays readable: the dialog grows to show all tabs.
    PageControl1->setUsesScrollButtons(false);
    QGridLayout* grids[5];
    for (int p = 0; p < 5; ++p) {
        auto* page = new QWidget;
        grids[p] = new QGridLayout(page);
        grids[p]->addWidget(new QLabel(QStringLiteral("NINCO"), page), 0, 1);
        grids[p]->addWidget(new QLabel(QStringLiteral("SCX"), page), 0, 2);
        PageControl1->addTab(page, QString());
    }
    // Digits only, short enough never to overflow.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,6}"));
    for (const StockRow& r : kRows) {
        QGridLayout* grid = grids[r.page];
        // The headings occupy row 0, so rowCount() is 1 for a page's first entry and grows by one
        // with each entry. Hidden entries take a row number too.
        const int row = grid->rowCount();
        auto* name = new QLabel(grid->parentWidget());
        name->setHidden(r.hidden);
        // Both vectors grow together, hidden rows included, because applyTexts pairs them by
        // index.
        m_names.push_back(name);
        m_nameTexts.push_back(r.nameText);
        grid->addWidget(name, row, 0);
        const int targets[2] = {r.ninco, r.scx};
        // Must stand in the same order as `targets`: position 0 is grid column 1, under NINCO, and
        // position 1 is column 2, under SCX.
        const int brands[2] = {BrandNINCO, BrandSCX};
        for (int col = 0; col < 2; ++col) {
            if (targets[col] == None)
                continue;
            auto* edit = new QLineEdit(grid->parentWidget());
            edit->setValidator(new QRegularExpressionValidator(digits, edit));
            edit->setAlignment(Qt::AlignRight);
            edit->setMaximumWidth(70);
            edit->setHidden(r.hidden);
            grid->addWidget(edit, row, col + 1);
            if (targets[col] != NoCounter)
                fields.push_back({edit, brands[col], r.border, targets[col]});
        }
    }
    // The rows stay at the top of their page; the room left goes below them.
    for (QGridLayout* grid : grids)
        grid->setRowStretch(grid->rowCount(), 1);
    Button4 = new QPushButton(this);
    Button3 = new QPushButton(this);
    KeepDefaultButton(Button4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button4);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    // OK ends with 1 and Cancel with 2, while Escape gives QDialog's 0. A caller must therefore
    // compare with 1, not test for non-zero. Neither button stores anything; the typed values wait
    // in the fields for Button4Click.
    connect(Button4, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { done(2); });
}

void TForm1::applyTexts(int language) {
    setWindowTitle(Text(language, 54));
    for (int p = 0; p < 5; ++p)
        PageControl1->setTabText(p, Text(language, kPageTexts[p]));
    for (size_t i = 0; i < m_names.size(); ++i)
        m_names[i]->setText(Text(language, m_nameTexts[i]));
    Button4->setText(Text(language, 123));
    Button3->setText(Text(language, 72));
}

void TForm1::FormShow(const TTrackList& stock) {
    // counter() needs a list it may change, so the const stock is copied; the copy is only read.
    TTrackList copy = stock;
    for (const Field& f : fields)
        f.edit->setText(QString::number(counter(copy, f)));
}

bool TForm1::Button4Click(TTrackList& stock) const {
    // Working on a copy makes the store all or nothing, and counters without a field keep the
    // values they had in `stock`.
    TTrackList result = stock;
    for (const Field& f : fields) {
        const QString text = f.edit->text().trimmed();
        bool ok = true;
        const int value = text.isEmpty() ? 0 : text.toInt(&ok);
        // The validator restrains typing but not setText(), so a count put in by FormShow can
        // still be negative and has to be checked here.
        if (!ok || value < 0)
            return false;
        counter(result, f) = value;
    }
    stock = result;
    return true;
}

// The heading and the list share one fixed-width font, since their columns are lined up by
// counting characters.
TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Header = new QLabel(this);
    Header->setFont(fixed);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(fixed);
    // The headings start where the lines' text starts inside the list.
    const int textInset =
        ListBox1->frameWidth() + ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    Header->setContentsMargins(textInset, 0, 0, 0);
    auto* close = new QPushButton(QStringLiteral("OK"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Header);
    layout->addWidget(ListBox1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(620, 420);
}

void TForm3::applyTexts(int language) {
    setWindowTitle(Text(language, 13));
    // Each count heading ends where its column of numbers ends (columns of
    // the fixed-width lines ending at 45, 52 and 59), moved right only as
    // far as needed to keep a space from the heading before it.
    QString header = Text(language, 9);
    // Pairs of text number and the character column where that heading should end.
    const std::pair<int, int> headings[] = {{10, 45}, {11, 52}, {12, 59}};
    for (const auto& [slot, end] : headings) {
        const QString heading = Text(language, slot);
        // With 30 characters so far, a 5-letter heading ending at 45 starts at max(40, 31) = 40.
        // With 42 characters it starts at max(40, 43) = 43 instead and ends at 48, and the next
        // heading is then measured from there.
        const int start = std::max(end - int(heading.size()), int(header.size()) + 1);
        header = header.leftJustified(start, u' ') + heading;
    }
    Header->setText(header);
}

TForm8::TForm8(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Stock Control"));
    m_grid = new QGridLayout(this);
    m_grid->addWidget(new QLabel(QStringLiteral("NINCO"), this), 0, NincoColumn, Qt::AlignRight);
    m_grid->addWidget(new QLabel(QStringLiteral("SCX"), this), 0, ScxColumn, Qt::AlignRight);
    // Installed on the application object, the filter sees other windows' show and hide events
    // without those windows knowing of this one.
    qApp->installEventFilter(this);
}

// Returns false on every path, so the events still reach their receivers. The type test comes
// first because this runs for each event in the application.
bool TForm8::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || window == this || !window->isWindow() || !window->isModal())
        return false;
    // The flag is set only if this window was showing, so one the user had already closed is not
    // brought back. If dialog A opens message B, hiding B changes nothing while A is visible;
    // hiding A brings the window back.
    if (type == QEvent::Show && isVisible()) {
        m_steppedAside = true;
        hide();
    } else if (type == QEvent::Hide && m_steppedAside && !questionOpenBesides(window)) {
        m_steppedAside = false;
        show();
    }
    return false;
}

// `window` is left out because it is the one just being hidden and must not count as still open.
bool TForm8::questionOpenBesides(const QWidget* window) const {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w != this && w->isVisible() && w->isModal())
            return true;
    return false;
}

// `row` counts from 0 below the headings, hence the + 1. The result is null for a row not yet
// added, which RefreshStockControl uses to find missing rows.
QLabel* TForm8::at(int row, int column) const {
    QLayoutItem* item = m_grid->itemAtPosition(row + 1, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

QLabel* TForm8::cell(int row, int column) const {
    return at(row, NincoColumn + column);
}

QLabel* TForm8::picture(int row) const {
    return at(row, PictureColumn);
}

// The picture is set only here, so a row keeps the piece it was created with; later refreshes
// renew just the name and the counts.
void TForm8::addRow(int row, int pieceType) {
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(PieceFace(pieceType)));
    m_grid->addWidget(picture, row + 1, PictureColumn);
    m_grid->addWidget(new QLabel(this), row + 1, NameColumn);
    for (int col : {NincoColumn, ScxColumn}) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(40);
        m_grid->addWidget(label, row + 1, col);
    }
}

void TForm8::RefreshStockControl(const TCircuit& circuit, const TTrackList& list, int language) {
    const std::vector<StockControlRow> rows = StockControlRows(circuit, list);
    for (int r = 0; r < int(rows.size()); ++r) {
        if (!picture(r))
            addRow(r, rows[r].pieceType);
        at(r, NameColumn)->setText(Text(language, rows[r].nameText));
        const std::optional<int> values[2] = {rows[r].ninco, rows[r].scx};
        for (int col = 0; col < 2; ++col) {
            QLabel* label = cell(r, col);
            // No value means the brand has no count in this row, which is different from 0. The
            // style is cleared too, so that no colour from an earlier refresh remains.
            if (!values[col]) {
                label->setText(QStringLiteral("-"));
                label->setStyleSheet(QString());
                continue;
            }
            const int v = *values[col];
            label->setText(QString::number(v));
            // For example -2 is shown dark red, 0 black and 3 green.
            const char* colour = v < 0 ? "#800000" : (v == 0 ? "#000000" : "#008000");
            label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
        }
    }
}
