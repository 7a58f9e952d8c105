#pragma once

#include <QMainWindow>

// The program's main window.
class TVeramoForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TVeramoForm(QWidget* parent = nullptr);
};
