/*
 * Lets the user confirm or change the finishing order of a heat before its points are awarded.
 * Each showing refills the boxes from the roster and presets them from the session's results.
 * Focus changes reach the enter and exit handlers through the event filter; both work on a copy of
 * the rows and share EnteredDriver in the session's results. OK reads the same rows, refuses
 * duplicates and closes the dialog only when awardPoints returns no error.
 */
#include "ui/dialogs/frm_finish.h"

#include "common/colour.h"
#include "race/session/race_session.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/dialog_prompts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmFinish::TFrmFinish(RaceSession& session, const DialogPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts) {
    setWindowTitle("Race Positions");
    auto* grid = new QGridLayout;
    // The arrays have nine slots so that slot p is position p; slot 0 stays null. Grid rows count
    // from 0, hence p - 1.
    for (int p = 1; p <= 8; ++p) {
        PanelL[p] = new QLabel(QString::number(p), this);
        PanelL[p]->setObjectName(QString("PanelL%1").arg(p));
        PanelL[p]->setFrameShape(QFrame::Panel);
        PanelL[p]->setFrameShadow(QFrame::Sunken);
        PanelL[p]->setAlignment(Qt::AlignCenter);
        PanelL[p]->setFixedSize(25, 21);
        DriverSel[p] = new QComboBox(this);
        DriverSel[p]->setObjectName(QString("L%1DriverSel").arg(p));
        DriverSel[p]->setFixedWidth(145);
        DriverSel[p]->installEventFilter(this);
        grid->addWidget(PanelL[p], p - 1, 0);
        grid->addWidget(DriverSel[p], p - 1, 1);
        // This also runs on index changes made in code, which is why FormShow blocks the signals
        // while it fills the boxes.
        connect(DriverSel[p], &QComboBox::currentIndexChanged, this, [this, p] { recolour(p); });
    }
    m_defaultColour = palette().color(QPalette::Window);
    CmdOK = new QPushButton("&OK", this);
    CmdOK->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);
    auto* side = new QVBoxLayout;
    side->addWidget(CmdOK);
    side->addWidget(cmdCancel);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(side);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdOK, &QPushButton::clicked, this, &TFrmFinish::CmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QColor TFrmFinish::LaneColour(int lane) const {
    // Lanes count from 1 and laneColours from 0, so lane 3 reads laneColours[2].
    if (!isLane(lane))
        return m_defaultColour;
    return toQColor(m_session.raceInputs().laneColours[lane - 1]);
}

QColor TFrmFinish::panelColour(int position) const {
    return PanelL[position]->palette().color(QPalette::Window);
}

FinishSelection TFrmFinish::selection() const {
    FinishSelection rows;
    // Slot 0 is no position; -1 is also what an empty row gives.
    rows[0] = -1;
    for (int p = 1; p <= 8; ++p)
        rows[p] = DriverSel[p]->currentIndex();
    return rows;
}

// A driver who drove no lane of the heat, and an empty row, keep the
// dialog's own colour.
void TFrmFinish::recolour(int position) {
    const int index = DriverSel[position]->currentIndex();
    std::optional<std::uint32_t> colour;
    if (index >= 0)
        colour =
            DriverLaneColour(index, m_session.timing.Lanes, m_session.raceInputs().laneColours);
    setPanelColour(PanelL[position], colour ? toQColor(*colour) : m_defaultColour);
}

void TFrmFinish::showEvent(QShowEvent* event) {
    // Every showing starts from a new preset, so choices left from an earlier showing are dropped.
    FormShow();
    QDialog::showEvent(event);
}

void TFrmFinish::FormShow() {
    // The clamp keeps p inside the arrays: a LaneCount of 0 gives 1, and 12 gives 8.
    const int laneCount = std::clamp(int(m_session.timing.settings.LaneCount), 1, 8);
    const std::vector<int>& SortList2 = m_session.results.SortList2;
    for (int p = 1; p <= 8; ++p) {
        PanelL[p]->setVisible(p <= laneCount);
        DriverSel[p]->setVisible(p <= laneCount);
    }
    // Hidden rows are reset too, because selection() reads all eight; they stay at -1 and so carry
    // no driver into the points.
    for (int p = 1; p <= 8; ++p) {
        const QSignalBlocker blocker(DriverSel[p]);
        fillDriverCombo(DriverSel[p], m_session.texts.NoneText, m_session.DriverRoster);
        DriverSel[p]->setCurrentIndex(-1);
        setPanelColour(PanelL[p], m_defaultColour);
    }
    const FinishSelection preset = presetFinishRows(SortList2, m_session.timing.Lanes, laneCount);
    for (int p = 1; p <= laneCount; ++p) {
        if (preset[p] < 0)
            continue;
        const QSignalBlocker blocker(DriverSel[p]);
        // A preset past the end of the list falls back to entry 0: with 5 entries, 4 is kept and 5
        // becomes 0.
        DriverSel[p]->setCurrentIndex(preset[p] < DriverSel[p]->count() ? preset[p] : 0);
        // With the signals blocked recolour() does not run, so the panel is set here, from the
        // lane in SortList2; position 1 is its element 0.
        setPanelColour(PanelL[p], LaneColour(SortList2[p - 1]));
    }
    adjustSize();
    centreOverParent(this);
}

void TFrmFinish::DriverSelEnter(int position) {
    // The rows are a local copy and are dropped, so what this can leave behind is EnteredDriver,
    // which the exit handler passes on.
    FinishSelection rows = selection();
    finishRowEnter(rows, position, m_session.results.EnteredDriver);
}

void TFrmFinish::DriverSelExit(int position) {
    FinishSelection rows = selection();
    const int other = finishRowExit(rows, position, m_session.results.EnteredDriver);
    // A result above 0 is the other position to update: for 3, rows[3] is written back to box 3.
    // An index past its list empties that box.
    if (other > 0) {
        const int index = rows[other];
        DriverSel[other]->setCurrentIndex(index < DriverSel[other]->count() ? index : -1);
    }
    // Presets are coloured by SortList2; from here on each panel follows the driver its row now
    // holds.
    for (int p = 1; p <= 8; ++p)
        recolour(p);
}

bool TFrmFinish::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Opening and closing a drop-down's list moves the focus to the
        // popup and back; that is not leaving the row.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            for (int p = 1; p <= 8; ++p)
                if (watched == DriverSel[p]) {
                    if (event->type() == QEvent::FocusIn)
                        DriverSelEnter(p);
                    else
                        DriverSelExit(p);
                }
        }
    }
    // The event is passed on in every case, so the box still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void TFrmFinish::CmdOKClick() {
    const FinishSelection rows = selection();
    if (hasDuplicateDriver(rows)) {
        m_prompts.beep();
        m_prompts.information(this, "You have selected the same driver\nin more than one lane!");
        return;
    }
    // Points are awarded while the dialog is still open, so an error leaves the rows in place for
    // another try.
    const QString error = awardPoints(m_session.results, m_session.heats.EventCount, rows,
                                      m_session.raceInputs().points, m_session.timing.Lanes,
                                      sessionFacts(m_session.timing));
    if (!error.isEmpty()) {
        m_prompts.error(this, error);
        return;
    }
    accept();
}
