/*
 * Gives each view a pointer back to the set holding it.
 */
#include "model/views/view_set.h"

ViewSet::ViewSet() {
    DesignView.Views = this;
    RoomView.Views = this;
    DefineView.Views = this;
}
