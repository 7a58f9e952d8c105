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

// An item of one of the main window's pop-up menus: its name, its caption
// and the value it sets, kept together so that no caption can land on
// another item's value.
struct PopupItemBinding {
    const char* control;
    int captionSlot;
    int value;
};
// The icon menu in menu order; the value is the icon kind placed
// (1 Lap Counter, 2 Start, 3 Controller, 4 Assistant, 5 Power Source).
constexpr PopupItemBinding IconMenuItems[] = {{"asd1", 215, 3},
                                              {"asd2", 216, 1},
                                              {"asd3", 217, 2},
                                              {"Helper", 218, 4},
                                              {"PowerSource1", 223, 5}};
// The terrain menu in menu order; the value is the terrain given
// (0 asphalt, 1 sand, 2 snow, 3 water).
constexpr PopupItemBinding TerrainMenuItems[] = {
    {"N11", 219, 0}, {"N21", 220, 2}, {"N31", 221, 1}, {"N41", 222, 3}};
