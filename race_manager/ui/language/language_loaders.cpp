/*
 * Puts the texts of a language file on windows that are already built. Each loader pairs line
 * numbers with widgets through small helpers, and all of them go through take, so a line the file
 * lacks leaves the present text standing. Texts that other code builds into captions or lists
 * later go to the session's texts instead of a widget. The line numbers are the contract with the
 * language files: changing one here changes which text a widget gets.
 */
#include "ui/language/language_loaders.h"

#include "race/session/race_session.h"

#include "race/driver_roster.h"
#include "race/race_texts.h"
#include "ui/dialogs/frm_drivers.h"
#include "ui/dialogs/frm_edit_driver.h"
#include "ui/dialogs/frm_finish.h"
#include "ui/dialogs/frm_results.h"
#include "ui/dialogs/frm_start.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_pause.h"
#include "ui/main/lane_rows.h"
#include "ui/settings/frm_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Line numbers shared by several windows.
constexpr int kOkLine = 20;
constexpr int kCancelLine = 21;
constexpr int kNoneLine = 58;
constexpr int kSaveAsLine = 92;

// Runs set with the line's text when the file has that line.
template <typename Set> void take(const LanguageFile& language, int line, Set set) {
    // The setter runs before take returns, so callers may capture locals by reference, as the lane
    // loop in LoadResultsLanguage does.
    if (const auto text = language.line(line))
        set(*text);
}

// A template because labels, buttons and menu actions all have setText but no common base that
// declares it. A null widget is skipped, which rowCaption relies on when no label is found.
template <typename Widget> void caption(const LanguageFile& l, int line, Widget* w) {
    if (w)
        take(l, line, [w](const QString& t) { w->setText(t); });
}

// A line shared by a menu item or a tab and a place without accelerators
// (a window's title, a column title) carries the "&": it is not shown there,
// and "&&" stands for one "&".
QString withoutAccelerator(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping the "&" and copying what follows turns "&Results" into "Results" and "A && B"
        // into "A & B". An "&" at the very end has nothing after it and is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

void title(const LanguageFile& l, int line, QWidget* w) {
    take(l, line, [w](const QString& t) { w->setWindowTitle(withoutAccelerator(t)); });
}

void tab(const LanguageFile& l, int line, QTabWidget* tabs, int index) {
    // The text is passed unchanged, since a tab turns the "&" into its Alt letter; titles and
    // column heads would show it.
    take(l, line, [=](const QString& t) { tabs->setTabText(index, t); });
}

void item(const LanguageFile& l, int line, QComboBox* list, int index) {
    take(l, line, [=](const QString& t) { list->setItemText(index, t); });
}

void column(const LanguageFile& l, int line, QTreeWidget* view, int index) {
    take(l, line,
         [=](const QString& t) { view->headerItem()->setText(index, withoutAccelerator(t)); });
}

// The label of the settings row that holds the widget (alone or in a row
// of its own).
QLabel* rowLabel(QWidget* field) {
    // Walks up from the field's parent and searches each ancestor whose layout is a form. A row
    // matches when its field item is the widget itself or a layout that directly contains it; the
    // first match with a label wins.
    for (QWidget* p = field->parentWidget(); p; p = p->parentWidget()) {
        auto* form = qobject_cast<QFormLayout*>(p->layout());
        if (!form)
            continue;
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* f = form->itemAt(row, QFormLayout::FieldRole);
            // itemAt gives null for a row without a field item, so this must be tested before f is
            // used.
            if (!f)
                continue;
            const bool holds =
                f->widget() == field || (f->layout() && f->layout()->indexOf(field) >= 0);
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            // A label item that is not a QLabel gives null, and the caption is then left alone.
            if (holds && label)
                return qobject_cast<QLabel*>(label->widget());
        }
    }
    return nullptr;
}

void rowCaption(const LanguageFile& l, int line, QWidget* field) {
    caption(l, line, rowLabel(field));
}

} // namespace

void LoadSettingsLanguage(TFrmSettings& f, const LanguageFile& l) {
    title(l, 4, &f);
    tab(l, 31, f.Tabs, 0);
    tab(l, 32, f.Tabs, 1);
    tab(l, 33, f.Tabs, 2);
    tab(l, 96, f.Tabs, 3);
    tab(l, 86, f.Tabs, 4);
    rowCaption(l, 34, f.RaceLen);
    caption(l, 35, f.LapMode);
    rowCaption(l, 36, f.TrackLen);
    rowCaption(l, 37, f.TrackScale);
    rowCaption(l, 38, f.ResetDelay);
    rowCaption(l, 74, f.FalseDelay);
    caption(l, 39, f.ShowSettings);
    rowCaption(l, 40, f.PortSel);
    rowCaption(l, 41, f.PortAddr);
    rowCaption(l, 42, f.InvInput);
    item(l, 59, f.PortSel, 0);
    item(l, 60, f.PortSel, 1);
    rowCaption(l, 84, f.chkIndPwr);
    rowCaption(l, 43, f.QtyLanes);
    rowCaption(l, 44, f.FontSel);
    rowCaption(l, 45, f.ColourSel);
    caption(l, 46, f.lblCol);
    // One widget is enough to find a row's label, so elements 0 and 4 stand for the two captioned
    // rows.
    rowCaption(l, 47, f.ColourL[0]);
    rowCaption(l, 48, f.ColourL[4]);
    for (int i = 0; i < 8; ++i)
        item(l, 50 + i, f.QtyLanes, i);
    rowCaption(l, 95, f.ChkFullScreen);
    // The sound rows in the order of the slots "Sound1" to "Sound8".
    const int soundLines[8] = {100, 76, 71, 77, 78, 79, 80, 75};
    for (int i = 0; i < 8; ++i)
        rowCaption(l, soundLines[i], f.Sound[i]);
    for (int i = 0; i < 8; ++i)
        rowCaption(l, 61 + i, f.Posn[i]);
    rowCaption(l, 69, f.ChkRotation);
    caption(l, kOkLine, f.OKBtn);
    caption(l, kCancelLine, f.CancelBtn);
}

void LoadDriversLanguage(TFrmDrivers& f, const LanguageFile& l) {
    title(l, 23, &f);
    caption(l, 22, f.CarPanelHead);
    caption(l, kSaveAsLine, f.cmdSaveAs);
    caption(l, 82, f.cmdLoad);
    caption(l, 17, f.cmdAdd);
    caption(l, 18, f.CmdEdit);
    caption(l, 19, f.CmdDelete);
    caption(l, kOkLine, f.cmdOK);
    caption(l, kCancelLine, f.cmdCancel);
}

void LoadEditDriverLanguage(TFrmEditDriver& f, const LanguageFile& l) {
    title(l, 24, &f);
    // The same line heads the list in the drivers window, so a change to it shows in both.
    caption(l, 22, f.Label1);
    caption(l, kOkLine, f.cmdOK);
    caption(l, kCancelLine, f.cmdCancel);
}

void LoadFinishLanguage(TFrmFinish& f, const LanguageFile& l) {
    title(l, 90, &f);
    caption(l, kOkLine, f.CmdOK);
    caption(l, kCancelLine, f.cmdCancel);
    // No widget is set here: FormShow hands NoneText to fillDriverCombo, so a new text appears at
    // the next showing. The start dialog's loader writes the same field from the same line.
    take(l, kNoneLine, [&f](const QString& t) { f.session().texts.NoneText = t; });
}

void LoadStartLanguage(TFrmStart& f, const LanguageFile& l) {
    // The title is put together by startCaption at each showing, so a title set on the window here
    // would be overwritten. The parts are stored in the session for it to use.
    take(l, 98, [&f](const QString& t) { f.session().texts.PracticeTitle = t; });
    take(l, 99, [&f](const QString& t) { f.session().texts.RaceTitle = t; });
    take(l, 97, [&f](const QString& t) { f.session().texts.HeatWord = t; });
    take(l, 83, [&f](const QString& t) { f.session().texts.OfWord = t; });
    take(l, kNoneLine, [&f](const QString& t) { f.session().texts.NoneText = t; });
    caption(l, 94, f.selHeatLabel);
    caption(l, kOkLine, f.CmdOK);
    caption(l, kCancelLine, f.cmdCancel);
}

void LoadResultsLanguage(TFrmResults& f, const LanguageFile& l) {
    title(l, 25, &f);
    tab(l, 85, f.PageControl, 0);
    tab(l, 73, f.PageControl, 1);
    tab(l, 81, f.PageControl, 2);
    const int overall[8] = {26, 27, 28, 29, 13, 15, 30, 86};
    const int events[8] = {72, 26, 27, 28, 29, 13, 15, 86};
    for (int c = 0; c < 8; ++c) {
        column(l, overall[c], f.ResultsView, c);
        column(l, events[c], f.EventView, c);
    }
    // Only the first column has a word as its title; the others keep the lane numbers set when the
    // window was built.
    column(l, 12, f.LapView, 0);
    for (int lane = 1; lane <= 8; ++lane)
        take(l, 10, [&](const QString& t) {
            f.LaneSel->setItemText(lane - 1, t + " " + QString::number(lane));
        });
    caption(l, 70, f.CmdClose);
    caption(l, kSaveAsLine, f.CmdSaveAs);
    caption(l, 87, f.CmdPrint);
}

void LoadPauseLanguage(TFrmPause& f, const LanguageFile& l) {
    title(l, 89, &f);
    caption(l, 91, f.CmdResume);
    caption(l, 88, f.CmdFinish);
}

void LoadMainLanguage(TFrmMain& f, const LanguageFile& l) {
    take(l, 16, [&](const QString& t) { f.setWindowTitle("XLQ Lite v1.03 " + t); });
    caption(l, 1, f.Practice1);
    caption(l, 2, f.Race1);
    caption(l, 3, f.Drivers1);
    caption(l, 4, f.Settings1);
    // A menu has setTitle and no setText, so caption() cannot serve here.
    take(l, 5, [&](const QString& t) { f.Reset1->setTitle(t); });
    caption(l, 7, f.Exit1);
    // The Reset menu and the Reset button's drop-down share these two.
    caption(l, 8, f.CurrentHeat1);
    caption(l, 6, f.Results1);
    caption(l, 9, f.AllResults1);
    // The buttons reuse the lines of the menu items, so one line changes both.
    caption(l, 1, f.cmdPractice);
    caption(l, 2, f.cmdRace);
    caption(l, 3, f.CmdDrivers);
    caption(l, 4, f.cmdSettings);
    caption(l, 6, f.CmdResults);
    // The Reset button opens the Reset menu's items: the menu's Alt letter
    // reaches them, and a second one would leave the letter to neither.
    take(l, 5,
         [&](const QString& t) { f.cmdReset->setText(withoutAccelerator(t).replace('&', "&&")); });
    caption(l, 7, f.cmdExit);
    LanePanel* panel = f.lanes();
    caption(l, 10, panel->HP[1]);
    // This heading gets a leading space, so it is set apart from the caption() calls around it.
    take(l, 11, [&](const QString& t) { panel->HP[2]->setText(" " + t); });
    for (int c = 3; c <= 6; ++c)
        caption(l, 9 + c, panel->HP[c]);
}
