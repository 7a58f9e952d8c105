/*
 * Tests three small input dialogs by themselves, without a main window or a program folder. Text,
 * pen width and brand code are checked for captions, length limits and the default button, and the
 * text and brand dialogs also for what OK accepts. Simple typing is sent straight to the field,
 * while the test of a blank brand code shows the window and sends real clicks and keys through it.
 */
#include "ui/ask_pen_width_form.h"
#include "ui/ask_text_form.h"
#include "ui/define_new_brand.h"
#include "window_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Types the text into the edit as key presses.
void type(QWidget* edit, const QString& text) {
    for (const QChar c : text) {
        // The key code is 0 because a line edit inserts the text carried by the event. An empty
        // string sends no event at all.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

} // namespace

TEST(AskTextFormTest, RefusesTextsThatWouldBreakTheFile) {
    TAskTextForm form;
    EXPECT_EQ(form.windowTitle(), "Freehand Text");
    EXPECT_EQ(form.Size->text(), "8");
    EXPECT_EQ(form.Text->maxLength(), 128);
    QStringList refusals;
    // Replaces the message box, which would otherwise wait for a user.
    form.ShowRefusal = [&](QWidget*, const QString& text) { refusals << text; };
    const struct {
        QString text;
        bool accepted;
    } cases[] = {
        {"#1 straight", false},
        {"two\nlines", false},
        {"back\rhome", false},
        {"Pit lane #2", true},
        {"", true},
    };
    for (const auto& c : cases) {
        refusals.clear();
        // A refused OK leaves the result as it was, so the acceptance of an earlier case must be
        // cleared first.
        form.setResult(QDialog::Rejected);
        form.Text->setText(c.text);
        form.OKButtonn->click();
        EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted) << c.text.toStdString();
        EXPECT_EQ(refusals.size(), c.accepted ? 0 : 1) << c.text.toStdString();
    }
    EXPECT_TRUE(form.OKButtonn->isDefault());
}

TEST(AskPenWidthFormTest, CaptionAndLimit) {
    TAskPenWidthForm form;
    EXPECT_EQ(form.windowTitle(), "Pen Width");
    EXPECT_EQ(form.PenWidth->maxLength(), 4);
    EXPECT_TRUE(form.OKButton->isDefault());
}

TEST(DefineNewBrandTest, TypedCodeTurnsToUpperCaseAndIsClearedWhenShown) {
    TDefineNewBrand form;
    EXPECT_EQ(form.windowTitle(), "Ask Brand Code");
    type(form.Code, "abc");
    EXPECT_EQ(form.Code->text(), "ABC");
    // Hyphen and digit stay as typed, and the keys beyond the length limit of the field are
    // dropped.
    type(form.Code, "-x1yzzzzzzzzzzzzzzzz");
    EXPECT_EQ(form.Code->text(), "ABC-X1YZZZZZZZZZ");
    form.FormShow();
    EXPECT_EQ(form.Code->text(), "");
    EXPECT_TRUE(form.OkButton->isDefault());
}

TEST(DefineNewBrandTest, OkWaitsForACode) {
    TDefineNewBrand form;
    form.show();
    // Clicks and keys go through the window, so it has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.OkButton->isEnabled());
    // A click on OK and Return do nothing while the code is empty or blank.
    for (const char* blank : {"", "  "}) {
        form.Code->clear();
        type(form.Code, blank);
        window_input::click(form.OkButton);
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << '"' << blank << '"';
    }
    type(form.Code, "x");
    EXPECT_TRUE(form.OkButton->isEnabled());
    window_input::click(form.OkButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The two blanks typed in the last round of the loop are still in front of the X, hence
    // trimmed().
    EXPECT_EQ(form.Code->text().trimmed(), "X");
}
