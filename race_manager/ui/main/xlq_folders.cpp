/*
 * Finds the program's folders and the settings file, where a non-empty XLQ_SETTINGS wins over the
 * user's own file.
 */
#include "ui/main/xlq_folders.h"

#include "common/settings_file.h"

ProgramFolders xlqFolders() {
    return ProgramFolders("xlq2001", "XLQ_DIR");
}

QString xlqSettingsFile() {
    const QString over = qEnvironmentVariable("XLQ_SETTINGS");
    if (!over.isEmpty())
        return over;
    return userConfigFile("XLQ.ini");
}
