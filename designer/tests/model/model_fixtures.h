#pragma once

#include "model/t_design.h"
#include "testsupport/sample_library.h"

#include <QByteArray>
#include <initializer_list>

// Appends a section showing the part to the track.
inline T_SECTION* append(T_TRACK& t, L_PARTDEF* part, std::uint8_t status = 0,
                         std::int8_t height = 0) {
    T_SECTION* s = t.InsertAfter(nullptr);
    if (s) {
        s->Part = part;
        s->Status = status;
        s->Height = height;
    }
    return s;
}

// A line file holding the values, one per line.
inline QByteArray lines(std::initializer_list<const char*> values) {
    QByteArray data;
    for (const char* v : values)
        data += QByteArray(v) + "\n";
    return data;
}
