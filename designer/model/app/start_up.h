#pragma once

#include <QString>
#include <QStringList>

class A_APPL;

// The design path of a command line: the arguments after the program name
// joined by single blanks, quotes kept (a path with blanks needs no quotes).
QString CommandTail(const QStringList& arguments);

// What the program does before its main window is made: the command tail
// names the design ("untitled.tr3" when empty), and the design page with its
// view and sketch is the current one. True when no design was named.
[[nodiscard]] bool PrepareStartUp(A_APPL& app, const QString& commandTail);
