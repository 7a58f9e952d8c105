#pragma once

#include "model/info_window.h"

#include <QList>

// Records what the model asks the information window to show, for as long
// as it lives; the window before it comes back afterwards.
class RecordingInfoWindow : public InfoWindow {
public:
    RecordingInfoWindow() { m_previous = setInfoWindow(this); }
    ~RecordingInfoWindow() override { setInfoWindow(m_previous); }
    RecordingInfoWindow(const RecordingInfoWindow&) = delete;
    RecordingInfoWindow& operator=(const RecordingInfoWindow&) = delete;

    void ShowInfo(const InfoMessage& message) override { messages.append(message); }
    QList<InfoMessage> messages;

private:
    InfoWindow* m_previous = nullptr;
};
