#include "ui/apply_texts.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "texts/text_table.h"
#include "ui/about_box.h"
#include "ui/notes_form.h"
#include "ui/save_question.h"

namespace {

// The parent owns the new widget and deletes it, so the returned pointer is good only while the
// parent lives.
template <typename T> T* child(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A stand-in for the settings dialog with the controls the texts reach.
struct SettingsLike {
    QDialog dialog;
    QGroupBox* lanes;
    QGroupBox* start;
    QLabel* label;
    SettingsLike() {
        dialog.setObjectName(QStringLiteral("TForm2"));
        lanes = child<QGroupBox>(&dialog, "RadioGroup1");
        auto* layout = new QVBoxLayout(lanes);
        // The radio buttons get no names: their order of creation is what ties each one to its
        // text.
        for (int i = 0; i < 4; ++i)
            layout->addWidget(new QRadioButton(lanes));
        start = child<QGroupBox>(&dialog, "RadioGroup2");
        auto* layout2 = new QVBoxLayout(start);
        for (int i = 0; i < 2; ++i)
            layout2->addWidget(new QRadioButton(start));
        label = child<QLabel>(&dialog, "Label1");
    }
    // findChildren lists the buttons in the order they were made, so i is the position in the
    // group, from 0.
    QString item(QGroupBox* group, int i) const {
        return group->findChildren<QRadioButton*>().at(i)->text();
    }
};

class ApplyTextsTest : public ::testing::Test {};

} // namespace

TEST_F(ApplyTextsTest, SettingsDialogInBothLanguages) {
    SettingsLike s;
    ApplyTexts(LangSpanish);
    EXPECT_EQ(s.dialog.windowTitle(), QStringLiteral("Opciones"));
    EXPECT_EQ(s.lanes->title(), QString::fromUtf8("N\u00famero de Pistas"));
    EXPECT_EQ(s.item(s.lanes, 0), QStringLiteral("2 Pistas"));
    EXPECT_EQ(s.label->text(), QStringLiteral("Longitud en cm:"));

    ApplyTextsTo(&s.dialog, LangEnglish);
    EXPECT_EQ(s.dialog.windowTitle(), QStringLiteral("Options"));
    // Item i stands for 2 * (i + 1) lanes: 2, 4, 6 and 8.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.item(s.lanes, i), QString::number(2 * (i + 1)) + QStringLiteral(" Lanes"));
    EXPECT_EQ(s.item(s.start, 0), QStringLiteral("NINCO Wide"));
    EXPECT_EQ(s.item(s.start, 1), QStringLiteral("SCX Wide"));
}

TEST_F(ApplyTextsTest, SaveQuestionAboutAndNotes) {
    TForm9 question;
    TAboutBox about;
    TForm11 notes;
    ApplyTexts(LangEnglish);
    EXPECT_EQ(question.Label1->text(), QStringLiteral("Do you wish to save changes?"));
    EXPECT_EQ(question.Button1->text(), QStringLiteral("Yes"));
    EXPECT_EQ(question.Button2->text(), QStringLiteral("No"));
    EXPECT_EQ(question.Button3->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Veramo"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Veramo"));
    EXPECT_EQ(notes.windowTitle(), QStringLiteral("Notes"));
    EXPECT_EQ(notes.Button1->text(), QStringLiteral("OK"));

    ApplyTexts(LangSpanish);
    EXPECT_EQ(question.Label1->text(), QString::fromUtf8("\u00bfDesea guardar los cambios?"));
    EXPECT_EQ(question.Button1->text(), QString::fromUtf8("S\u00ed"));
    EXPECT_EQ(question.Button3->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Acerca de Veramo"));
}

TEST_F(ApplyTextsTest, TabPagesAndTheClosingBorderLabel) {
    QDialog stock;
    stock.setObjectName(QStringLiteral("TForm1"));
    auto* tabs = new QTabWidget(&stock);
    auto* page = new QWidget;
    // The caption belongs to the tab widget, yet it is the page that carries the name the text is
    // bound to. The page has no parent until addTab hands it over.
    page->setObjectName(QStringLiteral("TabSheet5"));
    tabs->addTab(page, QString());
    auto* label = child<QLabel>(page, "Label23");
    ApplyTexts(LangEnglish);
    EXPECT_EQ(stock.windowTitle(), QStringLiteral("Tracks Stock"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Curve Borders"));
    EXPECT_EQ(label->text(), QStringLiteral("Curve Closing Border"));
}
