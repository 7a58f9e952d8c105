#include "ui/plandor_start.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {

// An exception that escapes an event handler is shown and ends the program,
// instead of tearing down the event loop from inside.
class PlandorApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("Unexpected error");
        }
        return false;
    }

    static void report(const QString& text) {
        QMessageBox::critical(nullptr, "Plandor 2000", text);
        QCoreApplication::exit(1); // a failure, not a normal end
    }
};

} // namespace

int main(int argc, char** argv) {
    PlandorApplication app(argc, argv);
    try {
        return RunPlandor(app);
    } catch (const std::exception& e) {
        PlandorApplication::report(e.what());
    } catch (...) {
        PlandorApplication::report("Unexpected error");
    }
    return 1;
}
