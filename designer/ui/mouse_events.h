#pragma once

#include "model/edit/mouse_event.h"

class QMouseEvent;

// The edit modes' view of a Qt mouse event: button, keys and buttons held,
// canvas pixel. A double click counts as a press with ssDouble.
MouseEvent ToMouseEvent(const QMouseEvent* event);
