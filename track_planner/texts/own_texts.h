#pragma once

#include <QString>

// Messages of the program's own that have no slot in the text table, in
// both languages, looked up like the table's texts when they are shown.
enum class OwnText {
    SettingsFieldInvalid,
    CannotPrint,
    OverwriteUnreadStock,
    NoClosingFound,
};

QString OwnTextIn(int language, OwnText text);
