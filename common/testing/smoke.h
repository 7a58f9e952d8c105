#pragma once

#include <QString>

#include <functional>

// The start-up smoke test runs a test build of a program (its own main with
// the product's start-up): once the event loop runs it prints "caption: "
// and the main window's caption, then quits the application.
void quitWithCaption(const std::function<QString()>& caption);
