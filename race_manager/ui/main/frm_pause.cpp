/*
 * Both visible buttons accept the dialog and differ only in the flag they set just before.
 * showEvent() clears that flag, so an answer from an earlier pause cannot leak into the next one.
 */
#include "ui/main/frm_pause.h"

#include <QPushButton>
#include <QVBoxLayout>

TFrmPause::TFrmPause(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmPause");
    setWindowTitle("Race Paused");
    // CustomizeWindowHint with just the title hint leaves out the close button, in line with
    // reject() doing nothing.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    CmdResume = new QPushButton("&Resume racing", this);
    CmdFinish = new QPushButton("Race &completed", this);
    CmdPenalties = new QPushButton("&Assign penalties", this);
    CmdPenalties->hide();
    CmdResume->setDefault(true);
    connect(CmdResume, &QPushButton::clicked, this, [this] {
        m_completed = false;
        accept();
    });
    connect(CmdFinish, &QPushButton::clicked, this, [this] {
        m_completed = true;
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CmdResume);
    layout->addWidget(CmdFinish);
    layout->addWidget(CmdPenalties);
    setFixedWidth(220);
}

void TFrmPause::showEvent(QShowEvent* event) {
    m_completed = false;
    QDialog::showEvent(event);
}
