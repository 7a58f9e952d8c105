#pragma once

class QWidget;

// Places a window in the middle of the screen it is on (the primary screen
// before it is shown), with the size it has now.
void CentreOnScreen(QWidget* window);
