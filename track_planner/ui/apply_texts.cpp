/*
 * Writes translated texts into widgets that already exist, driven by binding tables that pair
 * object names with text slots. For dialogs, the window's object name selects its table rows, and
 * the type of the control found decides which setter receives the text. The main window has its
 * own table, where a row leads to a menu or an action, followed by the pop-up items and one dialog
 * title. A name that matches nothing is passed over silently, so a renamed widget just keeps its
 * old text.
 */
#include "ui/apply_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "texts/text_bindings.h"
#include "texts/text_table.h"

namespace {

// A page of a tab widget shows its text on the tab.
bool setTabText(QWidget* page, const QString& text) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tabs are the page's
    // grandparent, not its parent.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (!stack)
        return false;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    if (!tabs)
        return false;
    const int index = tabs->indexOf(page);
    if (index < 0)
        return false;
    tabs->setTabText(index, text);
    return true;
}

void setRadioItems(QGroupBox* group, const DialogTextBinding& b, int language) {
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    // A binding holds up to four item slots, and the first NoSlot ends the list. Buttons are
    // matched by their order among the group's children, so creation order matters.
    for (int i = 0; i < 4 && i < buttons.size(); ++i) {
        if (b.items[i] == NoSlot)
            break;
        QString text = Text(language, b.items[i]);
        // The lane count goes in front of the text: items 0 to 3 get 2, 4, 6 and 8.
        if (b.laneCountItems)
            text = QString::number(2 * (i + 1)) + text;
        buttons[i]->setText(text);
    }
}

void applyBinding(QWidget* window, const DialogTextBinding& b, int language) {
    const QString text = Text(language, b.slot);
    // A row without a control name stands for the window's own title.
    if (!b.control) {
        window->setWindowTitle(text);
        return;
    }
    auto* control = window->findChild<QWidget*>(QLatin1String(b.control));
    if (!control)
        return;
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
        setRadioItems(group, b, language);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else {
        setTabText(control, text);
    }
}

// Tool tips show the carriage returns of a hint as line breaks.
QString toolTipText(const QString& shortHint) {
    QString t = shortHint;
    t.replace(u'\r', u'\n');
    return t;
}

void applyMainBinding(QWidget* main, const MainTextBinding& b, int language) {
    const QLatin1String name(b.control);
    // Menus are tried before actions. A menu takes just a caption; the return keeps its row from
    // reaching the hint code below.
    if (auto* menu = main->findChild<QMenu*>(name)) {
        if (b.captionSlot != NoSlot)
            menu->setTitle(Text(language, b.captionSlot));
        return;
    }
    auto* action = main->findChild<QAction*>(name);
    if (!action)
        return;
    if (b.captionSlot != NoSlot)
        action->setText(Text(language, b.captionSlot) + QLatin1String(b.captionSuffix));
    if (b.hintSlot == NoSlot)
        return;
    // One slot holds both hints: the short part becomes the tool tip, the long part the status bar
    // text.
    const HintPair hint = SplitHint(Text(language, b.hintSlot));
    action->setToolTip(toolTipText(hint.shortHint));
    action->setStatusTip(hint.longHint);
}

void setMenuItems(QWidget* main, std::span<const PopupItemBinding> items, int language) {
    for (const PopupItemBinding& item : items)
        if (auto* action = main->findChild<QAction*>(QLatin1String(item.control)))
            action->setText(Text(language, item.captionSlot));
}

} // namespace

void ApplyTextsTo(QWidget* window, int language) {
    if (!window)
        return;
    const QString name = window->objectName();
    // The loop doesn't stop at the first match, because a window has one row per text.
    for (const DialogTextBinding& b : dialogTextBindings())
        if (name == QLatin1String(b.window))
            applyBinding(window, b, language);
}

void ApplyTexts(int language) {
    // Dialogs with a parent are still top-level windows in Qt, so hidden ones that have been
    // created are reached too.
    for (QWidget* window : QApplication::topLevelWidgets())
        ApplyTextsTo(window, language);
}

void ApplyMainTexts(QWidget* main, int language) {
    for (const MainTextBinding& b : mainTextBindings())
        applyMainBinding(main, b, language);
    setMenuItems(main, IconMenuItems, language);
    setMenuItems(main, TerrainMenuItems, language);
    if (auto* dialog = main->findChild<QWidget*>(QStringLiteral("OpenDialog1")))
        dialog->setWindowTitle(Text(language, TemplateDialogTitleSlot));
}
