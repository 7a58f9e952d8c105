#pragma once

#include "model/info_message.h"

#include <optional>

class TCircuit;

// Reverses the order of the pieces; nothing else changes.
void ReverseTracks(TCircuit& circuit);
// Reverses the direction of travel: the order of the pieces, the start
// point and heading, the turn of every curve and the side of every
// Adaptation Chicane. The caller lays the circuit out.
void ReverseCircuit(TCircuit& circuit);

// Switches single racing on (a turn loop at each end of the chain) or off
// (both loops removed, the start point where the piece after the first loop
// began). Works with one lane pair only; refused with a message when the
// loops would take the circuit past 300 pieces. Sets Modified and lays the
// circuit out.
std::optional<InfoMessage> SwitchSingleRacing(TCircuit& circuit);
