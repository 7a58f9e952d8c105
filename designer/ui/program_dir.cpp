/*
 * Binds the shared folder and settings helpers to the designer's own names.
 */
#include "ui/program_dir.h"

#include "common/settings_file.h"

ProgramFolders plandorFolders() {
    return ProgramFolders("plandor2000", "PLANDOR_DIR");
}

QString plandorSettingsFile() {
    return userConfigFile("plandor2000/Plandor 2000.ini");
}
