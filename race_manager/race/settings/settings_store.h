#pragma once

#include "race/settings/settings_values.h"

#include <QString>

#include <functional>
#include <optional>

// The settings file: an INI file (QSettings) in the user's config folder
// with the sections "Track", "Interface", "Display", "Sounds" and "Points",
// every value a text (integers in decimal, booleans "0" or "1"). Entries of
// the file that are not ours survive a save.
namespace xlqsettings {

// Looks up one stored value by section and name; nullopt when missing.
using ValueSource = std::function<std::optional<QString>(const QString&, const QString&)>;
// Stores one value as text.
using ValueSink = std::function<void(const QString&, const QString&, const QString&)>;

// Copies the stored values over the defaults; a missing or unreadable value
// gives its default, a list index outside the list gives no selection.
XlqSettings readSettings(const ValueSource& source);
// Writes every setting, in the order they are read.
void writeSettings(const XlqSettings& settings, const ValueSink& sink);

// refusal: why the file was left unread (too large, not a regular file),
// empty when it was read or is missing; the defaults are returned then.
XlqSettings loadSettingsFile(const QString& path, QString* refusal = nullptr);
// What the start-up says of a settings file left unread: why (refusal), and
// what saving with OK will do to it. A file too large or unreadable is
// replaced then; a folder or a pipe cannot be, so the settings changed hold
// only until the program ends.
QString unreadSettingsNotice(const QString& path, const QString& refusal);
// Returns an error text naming the file and the reason when it could not be
// written, empty on success.
QString saveSettingsFile(const XlqSettings& settings, const QString& path);

} // namespace xlqsettings
