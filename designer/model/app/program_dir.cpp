#include "model/app/program_dir.h"

const ProgramFolder& plandorFolder() {
    static const ProgramFolder folder("plandor2000", "PLANDOR_DIR");
    return folder;
}
