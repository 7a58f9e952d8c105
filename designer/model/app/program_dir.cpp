/*
 * Builds the folder lookup on first use and shares it.
 */
#include "model/app/program_dir.h"

const ProgramFolders& plandorFolder() {
    static const ProgramFolders folder("plandor2000", "PLANDOR_DIR");
    return folder;
}
