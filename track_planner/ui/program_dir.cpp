/*
 * Builds the planner's folder settings anew on each call.
 */
#include "ui/program_dir.h"

ProgramFolders veramoFolders() {
    return ProgramFolders("veramo", "VERAMO_DIR");
}
