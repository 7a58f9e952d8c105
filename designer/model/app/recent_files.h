#pragma once

#include <QString>

#include <array>

// The four recent design files, newest first.
using RecentFiles = std::array<QString, 4>;

// A file chosen in the open dialog goes on top; the others move down one
// place, also when the name was in the list already.
void PushRecentFile(RecentFiles& files, const QString& name);

// Choosing recent item k (1..4) moves it to the top, the items above it move
// down one place; returns the chosen name.
QString PromoteRecentFile(RecentFiles& files, int k);

// The menu caption of item k (1..4): "&k " + name.
QString RecentFileCaption(const RecentFiles& files, int k);
