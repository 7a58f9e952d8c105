#pragma once

#include <QString>

// One message for the shared information window. Texts are given by their
// slot in the text table so that the window shows them in the current
// language; a message that has no slot carries its own text in Plain.
struct InfoMessage {
    int CaptionText = 0; // slot of the caption; 0 leaves the caption as it is
    int MessageText = 0; // slot of the message; 0 when Plain holds it
    QString Suffix;      // appended to the slot's text (a file name, for instance)
    QString Plain;       // message text used when MessageText is 0
};

// The information window. The main window installs its implementation; the
// model only talks to this interface so that it can run without a display.
class InfoWindow {
public:
    virtual ~InfoWindow() = default;
    virtual void ShowInfo(const InfoMessage& message) = 0;
};

// The window that model operations report to (none by default: messages are
// then dropped). Returns the previous one.
InfoWindow* setInfoWindow(InfoWindow* window);
InfoWindow* infoWindow();
void showInfo(const InfoMessage& message);

// Text slots the model uses.
namespace InfoTexts {
constexpr int NoPieceSelected = 104;
constexpr int Attention = 105;
constexpr int CannotFindTemplate = 195;
} // namespace InfoTexts
