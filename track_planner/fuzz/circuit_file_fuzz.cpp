// Feeds arbitrary bytes to the circuit file reader. Whatever it accepts must
// save and read back again, and saving what was read back must write the
// same bytes.
// Seeds: tests/fixtures/files tests/fixtures/ui
#include "files/circuit_file.h"
#include "model/circuit.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TCircuit circuit;
    CircuitFileSide side;
    if (!readCircuit(bytes, QStringLiteral("fuzz.VMC"), circuit, side).isEmpty())
        return 0;
    const QByteArray saved = writeCircuit(circuit, circuit.CircuitName, side, ',');
    TCircuit again;
    CircuitFileSide againSide;
    if (!readCircuit(saved, QStringLiteral("again.VMC"), again, againSide).isEmpty() ||
        again.Count() != circuit.Count() || againSide.Notes != side.Notes)
        std::abort();
    if (writeCircuit(again, again.CircuitName, againSide, ',') != saved)
        std::abort();
    return 0;
}
