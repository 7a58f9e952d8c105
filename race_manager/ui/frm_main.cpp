/*
 * Gives the main window its title and starting size.
 */
#include "ui/frm_main.h"

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("XLQ 2001 v1.03");
    resize(640, 480);
}
