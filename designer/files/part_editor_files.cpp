/*
 * Carries out the part editor's save and import and keeps the editor's state in step with the
 * outcome.
 */
#include "files/part_editor_files.h"

#include "files/library_file.h"
#include "model/library/part_editor.h"
#include "model/views/c_define.h"

QString SaveAll(PartEditor& editor, const QString& folder) {
    const QString error = SaveDefinitions(editor.Library, folder);
    // A library that did not reach the disk is still unsaved.
    editor.View.DefinitionsChanged = !error.isEmpty();
    return error;
}

QString Import(PartEditor& editor, const QString& path) {
    if (!editor.View.CurrentBrand)
        return QString();
    const QString error = ImportDefFile(path, *editor.View.CurrentBrand);
    // Called after an error as well, since the import may already have changed the parts.
    editor.PartsReplaced();
    return error;
}
