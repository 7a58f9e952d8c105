/*
 * Gives each test its own main window, with the calls that would stop for a user replaced by
 * callbacks. The callbacks return the answer and paths held in the fixture and log what was asked,
 * so a test sets those members, runs a command and then checks the logs. Ordinary dialogs go
 * through dialogs.execDialog, which is not set here: a test that opens one installs its own.
 */
#pragma once

#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "model/rounding.h"
#include "model/track_list.h"
#include "texts/text_table.h"
#include "ui/info_form.h"
#include "ui/save_question.h"
#include "ui/veramo_form.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// The pixel in the middle of piece i on the drawing.
inline QPoint pixelOf(const TCircuit& c, int i) {
    const TTrack& p = c.Piece(i);
    QPointF sum;
    for (int k = 1; k <= OutlinePointCount; ++k)
        sum += p.WorldPoints[k];
    // The mean of the outline points is divided by Zoom: a mean x of 300 at Zoom 2 gives pixel
    // 150.
    return QPoint(rnd(sum.x() / OutlinePointCount / c.Zoom),
                  rnd(sum.y() / OutlinePointCount / c.Zoom));
}

// A main window with scripted answers for every modal window, its program
// folder in a temporary directory.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Set before the window is built, so that its constructor already runs with the temporary
        // folder.
        qputenv("VERAMO_DIR", folder.path().toUtf8());
        form = std::make_unique<TVeramoForm>();
        doc().Language = LangEnglish;
        form->Form7->runModal = [this](TForm7& f) { messages << f.Label1->text(); };
        form->dialogs.askSave = [this] {
            ++questions;
            return answer;
        };
        form->dialogs.chooseSaveFile = [this](const QString& proposed) {
            proposals << proposed;
            return savePath;
        };
        form->dialogs.chooseOpenFile = [this] {
            ++openDialogs;
            return openPath;
        };
        form->dialogs.showAbout = [] {};
        form->ApplyWindowTexts();
        doc().Circuit.CircuitName = Text(LangEnglish, 73);
    }

    PlannerDocument& doc() { return form->Document; }

    // The button of a tool on either tool bar.
    QToolButton* toolButton(const char* name) const {
        QAction* a = form->control(QLatin1String(name));
        for (QToolBar* bar : {form->ToolBar1, form->ToolBar2})
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                return b;
        return nullptr;
    }

    void TearDown() override {
        // The window goes first, while its folder and the variable naming it still exist.
        form.reset();
        qunsetenv("VERAMO_DIR");
    }

    QString inFolder(const QString& name) const { return folder.filePath(name); }

    // A stock file with a bad third line, which start-up could not read; its
    // bytes.
    QByteArray writeUnreadStock() {
        const QByteArray broken = "2\r\n4\r\nfour\r\n";
        QFile f(inFolder(QStringLiteral("Veramo Stock.VMs")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(broken);
        // The window started before this file was written, so the flag is set by hand.
        doc().StockUnread = true;
        return broken;
    }

    QTemporaryDir folder;
    std::unique_ptr<TVeramoForm> form;
    QStringList messages;
    QStringList proposals;
    int answer = TForm9::Cancel;
    int questions = 0;
    int openDialogs = 0;
    QString savePath;
    QString openPath;
};
