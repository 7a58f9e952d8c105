#include "ui/main/xlq_folders.h"

#include "common/settings_file.h"

const ProgramFolders& xlqFolder() {
    static const ProgramFolders folder("xlq2001", "XLQ_DIR");
    return folder;
}

QString xlqSettingsFile() {
    const QString over = qEnvironmentVariable("XLQ_SETTINGS");
    if (!over.isEmpty())
        return over;
    return userConfigFile("XLQ.ini");
}
