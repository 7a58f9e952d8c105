#pragma once

#include <QStringList>

#include <span>

// Which text slot each window and control shows. The windows look their
// controls up by object name, so a dialog built later picks up its texts as
// soon as it exists with the names listed here.

constexpr int NoSlot = -1;

// A dialog caption (control null) or one of its controls. A radio group
// lists the slots of its items in order; the settings dialog's lane-count
// group instead gets "2", "4", "6", "8" each followed by its item slot.
struct DialogTextBinding {
    const char* window;
    const char* control; // null for the window's own caption
    int slot;
    int items[4] = {NoSlot, NoSlot, NoSlot, NoSlot};
    bool laneCountItems = false;
};

// In the order they are applied.
std::span<const DialogTextBinding> dialogTextBindings();

// A control of the main window: its caption slot and its hint slot. A tool
// button's hint may be a pair (tool tip | status text); a menu item's hint
// goes to the status bar. `captionSuffix` is appended to the caption.
struct MainTextBinding {
    const char* control;
    int captionSlot;
    int hintSlot;
    const char* captionSuffix = "";
};

std::span<const MainTextBinding> mainTextBindings();

// Every text the main window's first status panel shows for a hint, in both
// languages: the status part of each control's hint.
QStringList statusHintTexts();

// Titles and item lists of the main window's other parts.
constexpr int TemplateDialogTitleSlot = 190;
constexpr int IconMenuSlots[5] = {215, 216, 217, 218, 223};
constexpr int TerrainMenuSlots[4] = {219, 220, 221, 222};
