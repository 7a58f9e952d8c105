#pragma once

#include "race/language/language_file.h"

class TFrmDrivers;
class TFrmEditDriver;
class TFrmFinish;
class TFrmMain;
class TFrmPause;
class TFrmResults;
class TFrmSettings;
class TFrmStart;

// Each window takes its captions from the language file when it is created
// (the main window at its first showing). A line the file does not have
// leaves its caption as built in.
void LoadSettingsLanguage(TFrmSettings& form, const LanguageFile& language);
void LoadDriversLanguage(TFrmDrivers& form, const LanguageFile& language);
void LoadEditDriverLanguage(TFrmEditDriver& form, const LanguageFile& language);
// Also the driver lists' "<None>" item.
void LoadFinishLanguage(TFrmFinish& form, const LanguageFile& language);
// Also the start dialog's titles and "<None>".
void LoadStartLanguage(TFrmStart& form, const LanguageFile& language);
void LoadResultsLanguage(TFrmResults& form, const LanguageFile& language);
void LoadPauseLanguage(TFrmPause& form, const LanguageFile& language);
void LoadMainLanguage(TFrmMain& form, const LanguageFile& language);
