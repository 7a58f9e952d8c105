#include <QApplication>
#include <QWidget>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// A window that no test deleted is a leak the leak checker cannot see: Qt's
// posted-event queue keeps the address of every new widget in its buffer
// after the event is handled, so the widget still looks reachable at exit.
// Objects waiting for deleteLater() are deleted first; they are not leaks.
int reportWindowsLeftOpen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList left = QApplication::topLevelWidgets();
    for (const QWidget* w : left)
        std::fprintf(stderr, "Leak: window %s \"%s\" was never deleted\n",
                     w->metaObject()->className(), qPrintable(w->objectName()));
    return left.isEmpty() ? 0 : 1;
}

} // namespace

// Tests run with a QApplication so that windows and images can be made
// (offscreen platform in ctest).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists the tests of every test program before it runs any: a
    // listing only prints names, so it starts nothing that takes time.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // No test plays on a real sound card (a window test opens the mixer).
    if (qgetenv("SDL_AUDIODRIVER").isEmpty())
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    const int leaks = reportWindowsLeftOpen();
    return result != 0 ? result : leaks;
}
