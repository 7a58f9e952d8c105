/*
 * Builds a read-only dialog of numbered labels in four groups and fills them from a circuit and
 * its computed dimensions. The constructor leaves the labels empty, so showDimensions has to run
 * before the window is useful. It rewrites all fourteen labels at each call, which lets one dialog
 * serve different circuits and languages. The lane factor decides which of the eight lane rows are
 * enabled and carry a length.
 */
#include "ui/dimensions_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/circuit.h"
#include "texts/text_table.h"

namespace {

QString cm(int value) {
    return QString::number(value) + QStringLiteral(" cm");
}

QString laneLabel(int language, int lane) {
    return Text(language, 5) + QStringLiteral(" %1: ").arg(lane);
}

} // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm4"));
    setModal(true);
    auto group = [this](const QString& name) {
        auto* g = new QGroupBox(this);
        g->setObjectName(name);
        // The layout installs itself on the group box; the label loop below fetches it through
        // owner->layout().
        new QVBoxLayout(g);
        return g;
    };
    GroupBox1 = group(QStringLiteral("GroupBox1"));
    GroupBox2 = group(QStringLiteral("GroupBox2"));
    GroupBox3 = group(QStringLiteral("GroupBox3"));
    GroupBox4 = group(QStringLiteral("GroupBox4"));
    // Labels 1 and 2 hold the size, 3 to 10 lanes 1 to 8, 11 the mean, 12 and 13 the closing gap,
    // and 14 the area use. Index 0 stays null.
    for (int i = 1; i <= 14; ++i) {
        QGroupBox* owner = i <= 2    ? GroupBox1
                           : i <= 11 ? GroupBox2
                           : i <= 13 ? GroupBox3
                                     : GroupBox4;
        Labels[i] = new QLabel(owner);
        Labels[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        owner->layout()->addWidget(Labels[i]);
    }
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox3);
    left->addWidget(GroupBox4);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(GroupBox2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(Button1, 0, Qt::AlignRight);
}

void TForm4::showDimensions(const TCircuit& c, const CircuitDimensions& d, int language) {
    const int factor = c.LaneFactor;
    for (int lane = 1; lane <= 8; ++lane) {
        QLabel* label = Labels[lane + 2];
        // Each factor step adds a pair of lanes: 1 enables lanes 1 and 2, 2 goes up to lane 4, 3
        // up to lane 6, and 4 all eight.
        bool enabled =
            lane <= 2 || (lane <= 4 && factor >= 2) || (lane <= 6 && factor >= 3) || factor == 4;
        if (lane == 2 && c.SingleRacing)
            enabled = false;
        label->setEnabled(enabled);
        // Writes the bare label first, which wipes a length left from an earlier circuit with more
        // lanes.
        label->setText(laneLabel(language, lane));
    }
    Labels[1]->setText(Text(language, 1) + QStringLiteral(": ") + cm(d.LengthCm));
    Labels[2]->setText(Text(language, 2) + QStringLiteral(": ") + cm(d.WidthCm));
    // Lanes 1 and 2 always show a length; the others as the lane count has them.
    for (int lane = 1; lane <= 8; ++lane) {
        // The integer division turns a lane into its pair: lane 5 gives 2 and needs a factor of at
        // least 3, lane 8 gives 3 and needs 4. LaneCm counts from 0, so lane 1 reads element 0.
        if (lane <= 2 || factor > (lane - 1) / 2)
            Labels[lane + 2]->setText(laneLabel(language, lane) + cm(d.LaneCm[lane - 1]));
    }
    Labels[11]->setText(Text(language, 6) + QStringLiteral(": ") + cm(d.MeanLaneCm));
    // Without closing data, both lines show a dash instead of numbers.
    if (d.Closing) {
        Labels[12]->setText(Text(language, 7) +
                            QStringLiteral(" %1 mm").arg(d.Closing->DistanceMm));
        Labels[13]->setText(Text(language, 8) +
                            QStringLiteral(" %1 °").arg(d.Closing->AngleDegrees));
    } else {
        Labels[12]->setText(Text(language, 7) + QStringLiteral(" -"));
        Labels[13]->setText(Text(language, 8) + QStringLiteral(" -"));
    }
    Labels[14]->setText(Text(language, 225) + QString::number(d.AreaUsePercent) +
                        QStringLiteral(" %"));
    GroupBox4->setTitle(Text(language, 226));
}
