#pragma once

#include "model/circuit.h"

#include <QList>
#include <initializer_list>

// Builds a chain by selecting the last piece before each insertion, as the
// insert buttons do.
inline void buildChain(TCircuit& c, std::initializer_list<int> types, int mirror = 0) {
    for (int type : types) {
        if (c.Count() > 0) {
            for (int i = 1; i <= c.Count(); ++i)
                c.Piece(i).Selected = 0;
            c.LastPiece().Selected = 1;
            c.SelFirst = c.SelLast = c.Count();
        }
        c.InsertPiece(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(mirror));
    }
}

inline void selectOnly(TCircuit& c, int first, int last) {
    for (int i = 1; i <= c.Count(); ++i)
        c.Piece(i).Selected = (i >= first && i <= last) ? 1 : 0;
    c.SelFirst = first;
    c.SelLast = last;
}
