#include "ui/program_dir.h"

#include "common/settings_file.h"

const ProgramFolders& plandorFolder() {
    static const ProgramFolders folder("plandor2000", "PLANDOR_DIR");
    return folder;
}

QString plandorSettingsFile() {
    return userConfigFile("plandor2000/Plandor 2000.ini");
}
