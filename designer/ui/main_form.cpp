#include "ui/main_form.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Plandor 2000");
    resize(640, 480);
}
