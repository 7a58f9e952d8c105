#pragma once

#include <QString>
#include <QVariant>

// The text of a value read from an INI file through QSettings. An unquoted
// value holding commas (a hand edit: the programs quote what they write)
// comes back from QSettings as a list; it is one text, so the parts are
// joined again instead of the value reading as empty.
QString settingsText(const QVariant& value);
