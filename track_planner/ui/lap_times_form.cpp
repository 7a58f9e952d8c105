/*
 * Shows an estimated lap time for each of eight lanes, based on two sliders and a check box.
 * setCircuit stores the circuit and marks the lanes it has by enabling their labels. FormActivate
 * later reads that enabled state, so the labels themselves carry the lane set from one method to
 * the other. A changed control or a new showing runs FormActivate; setCircuit does not refresh the
 * texts itself.
 */
#include "ui/lap_times_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "model/circuit.h"
#include "model/lap_times.h"
#include "texts/text_table.h"

namespace {

QSlider* modelSlider(QWidget* parent, const QString& name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, 4);
    slider->setPageStep(1);
    slider->setValue(2);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    return slider;
}

} // namespace

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm14"));
    setModal(true);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label15 = new QLabel(GroupBox1);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label16 = new QLabel(GroupBox1);
    Label16->setObjectName(QStringLiteral("Label16"));
    TrackBar1 = modelSlider(GroupBox1, QStringLiteral("TrackBar1"));
    TrackBar2 = modelSlider(GroupBox1, QStringLiteral("TrackBar2"));
    CheckBox1 = new QCheckBox(GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* model = new QVBoxLayout(GroupBox1);
    model->addWidget(Label15);
    model->addWidget(TrackBar1);
    model->addWidget(Label16);
    model->addWidget(TrackBar2);
    model->addWidget(CheckBox1);

    auto* lanes = new QVBoxLayout;
    for (int i = 0; i < 8; ++i) {
        LaneLabels[i] = new QLabel(this);
        LaneLabels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 7));
        lanes->addWidget(LaneLabels[i]);
    }
    lanes->addStretch();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* columns = new QHBoxLayout;
    columns->addWidget(GroupBox1);
    columns->addLayout(lanes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(Button1, 0, Qt::AlignRight);

    // Connected only after the sliders have their starting values, so building the dialog triggers
    // no calculation.
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm14::FormActivate);
    connect(TrackBar2, &QSlider::valueChanged, this, &TForm14::FormActivate);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm14::FormActivate);
}

// Only the pointer is kept, so the circuit must stay alive until another call replaces it.
void TForm14::setCircuit(const TCircuit* circuit, int language) {
    m_circuit = circuit;
    m_language = language;
    const int factor = circuit ? circuit->LaneFactor : 1;
    for (int lane = 1; lane <= 8; ++lane) {
        // Each step of the factor adds a pair of lanes: 1 gives lanes 1 and 2, 3 gives lanes 1 to
        // 6, and 4 or more gives all eight. No circuit counts as factor 1.
        bool enabled =
            lane <= 2 || (lane <= 4 && factor >= 2) || (lane <= 6 && factor >= 3) || factor >= 4;
        // Single racing takes away lane 2 only, so factor 2 leaves lanes 1, 3 and 4.
        if (lane == 2 && circuit && circuit->SingleRacing)
            enabled = false;
        LaneLabels[lane - 1]->setEnabled(enabled);
    }
}

void TForm14::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TForm14::FormActivate() {
    // Without a circuit these zeros are what the enabled lanes show.
    std::array<double, 8> times{};
    if (m_circuit) {
        LapTimeSettings settings;
        settings.Stability = TrackBar1->value();
        settings.EnginePower = TrackBar2->value();
        settings.FirstLap = CheckBox1->isChecked();
        times = EstimateLapTimes(*m_circuit, settings);
    }
    for (int lane = 1; lane <= 8; ++lane) {
        QLabel* label = LaneLabels[lane - 1];
        QString text = Text(m_language, 5) + QStringLiteral(" %1: ").arg(lane);
        // Format 'g' drops trailing zeros, so 5.50 reads "5.5 s".
        if (label->isEnabled())
            text +=
                QString::number(RoundToHundredths(times[lane - 1]), 'g', 15) + QStringLiteral(" s");
        label->setText(text);
    }
}
