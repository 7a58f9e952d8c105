/*
 * Holds the window installed by setInfoWindow and forwards messages to it, dropping them while
 * there is none.
 */
#include "model/info_window.h"

namespace {
InfoWindow* g_window = nullptr;
}

InfoWindow* setInfoWindow(InfoWindow* window) {
    InfoWindow* previous = g_window;
    g_window = window;
    return previous;
}

InfoWindow* infoWindow() {
    return g_window;
}

void showInfo(const InfoMessage& message) {
    if (g_window)
        g_window->ShowInfo(message);
}
