#pragma once

#include <QString>

class PartEditor;

// The part editor's commands that go to disk.

// Writes the library into the folder; the changed flag is cleared only when
// the file was written.
[[nodiscard]] QString SaveAll(PartEditor& editor, const QString& folder);

// Replaces the current brand's parts with those of an older part list; the
// old parts stay what they were for whatever still shows them.
[[nodiscard]] QString Import(PartEditor& editor, const QString& path);
