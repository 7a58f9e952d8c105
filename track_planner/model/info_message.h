#pragma once

#include <QString>

#include "texts/own_texts.h"

#include <optional>
#include <utility>

// One message for the information window. Texts are given by their slot in
// the text table so that the window shows them in the current language; a
// message that has no slot carries its own text in Plain.
struct InfoMessage {
    int CaptionText = 0; // slot of the caption; 0 for the program's name
    int MessageText = 0; // slot of the message; 0 when Plain holds it
    QString Suffix;      // appended to the slot's text (a file name, for instance)
    QString Plain;       // message text used when MessageText is 0
    // A message of the program's own, shown in the current language; Plain
    // then holds its English text.
    std::optional<OwnText> Own;
};

// Makes `message` one of the program's own messages.
inline void SetOwnText(InfoMessage& message, OwnText text) {
    message.Own = text;
    message.Plain = OwnTextIn(2, text);
}

// What an edit of the circuit did: done or refused, with the message the
// command shows (a refusal usually has one). Tests as a bool.
struct EditResult {
    bool Done = true;
    std::optional<InfoMessage> Message;

    static EditResult Refused(InfoMessage message) { return {false, std::move(message)}; }
    static EditResult Refused() { return {false, std::nullopt}; }
    explicit operator bool() const { return Done; }
};

// Text slots the model uses.
namespace InfoTexts {
constexpr int NoPieceSelected = 104;
constexpr int Attention = 105;
constexpr int CannotFindTemplate = 195;
} // namespace InfoTexts
