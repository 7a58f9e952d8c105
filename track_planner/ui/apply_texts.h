#pragma once

class QWidget;

// Sets the captions of every dialog that exists in the language. Dialogs
// are found by object name among the application's windows.
void ApplyTexts(int language);
// The same for one dialog (a window created after start-up calls it).
void ApplyTextsTo(QWidget* window, int language);

// Binds the main window's menus and tool hints to the text table: menu
// captions and status hints, tool tips and status texts of tool buttons,
// and the items of its pop-up menus. Controls are found by object name.
void ApplyMainTexts(QWidget* mainWindow, int language);
