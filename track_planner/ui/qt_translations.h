#pragma once

// Qt's own dialogs (open, save, print, colour) and standard buttons speak the
// program's language: Spanish loads Qt's Spanish translations, English
// removes them. A missing translation file leaves Qt's English.
void ApplyQtTranslations(int language);
