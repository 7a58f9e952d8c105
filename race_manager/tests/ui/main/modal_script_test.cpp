// The helper that answers the windows of the end-to-end tests: a dialog
// reopened the moment it closed is still answered, and a window the script
// never closes ends the run with a failure instead of a hang.
#include "ui/main/modal_script.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ModalScript, AnswersADialogReopenedTheMomentItClosed) {
    QDialog dialog;
    int answered = 0;
    ModalScript script([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialog);
        ++answered;
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 100000);
    int opened = 0;
    // The same dialog again as soon as it has closed, as the results window
    // is opened again after an export.
    auto open = [&] {
        ++opened;
        dialog.exec();
    };
    QObject::connect(&dialog, &QDialog::finished, [&] {
        if (opened < 3)
            QTimer::singleShot(0, &dialog, open);
    });
    QTimer::singleShot(0, &dialog, open);
    EXPECT_TRUE(script.runUntil([&] { return answered == 3 && !dialog.isVisible(); }))
        << script.failure().toStdString();
    EXPECT_EQ(opened, 3);
}

TEST(ModalScript, AnswersADialogAgainWhenABoxAboveItCloses) {
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    QStringList answers;
    ModalScript script([&](QWidget* modal) {
        answers << modal->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            clickLater(box->buttons().first());
        else
            clickLater(ok);
    });
    // The first OK is refused with a box; the dialog stays open.
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            QMessageBox::information(&dialog, "Settings", "Not a number");
        else
            dialog.accept();
    });
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 100000);
    QTimer::singleShot(0, &dialog, [&] { dialog.exec(); });
    EXPECT_TRUE(script.runUntil([&] { return clicks == 2 && !dialog.isVisible(); }))
        << script.failure().toStdString();
    EXPECT_EQ(answers, (QStringList{"QDialog", "QMessageBox", "QDialog"}));
}

TEST(ModalScript, WatchdogClosesAWindowLeftOpenAndSaysWhichItWas) {
    QDialog outer;
    QDialog inner(&outer);
    ModalScript script([&](QWidget* modal) {
        // The outer dialog opens the inner one; nobody answers the inner.
        if (modal == &outer)
            QTimer::singleShot(0, &inner, [&] { inner.exec(); });
    });
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 2000);
    QTimer::singleShot(0, &outer, [&] { outer.exec(); });
    EXPECT_FALSE(script.runUntil([] { return false; }));
    EXPECT_EQ(script.failure(),
              "no new window for 2000 ms of the test clock; QDialog was open and had gone to the "
              "script");
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(inner.isVisible());
}
