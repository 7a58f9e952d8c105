/*
 * Starts Qt first, so that its own options are gone before XlqArguments reads the rest.
 */
#include "ui/main/xlq_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunXlq(app, XlqArguments(argc, argv));
}
