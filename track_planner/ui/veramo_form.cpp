#include "ui/veramo_form.h"

TVeramoForm::TVeramoForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Veramo");
    resize(640, 480);
}
