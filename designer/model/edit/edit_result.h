#pragma once

#include <QString>

#include <utility>

// What an edit or a mouse event of the edit modes did: done, or refused with
// the message the window shows. Tests as a bool.
struct [[nodiscard]] EditResult {
    bool Done = true;
    QString Message;

    static EditResult Refused(QString message) { return {false, std::move(message)}; }
    explicit operator bool() const { return Done; }
};
