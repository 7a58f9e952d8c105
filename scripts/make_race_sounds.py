#!/usr/bin/env python3
"""Writes the race manager's shipped sound effects into race_manager/data/.

Every sound is synthesised here from sine tones (mono, 16-bit, 22050 Hz), so
the files can be made again at any time:  python3 scripts/make_race_sounds.py
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(freqs, ms, volume=0.35, decay=0.0):
    """Samples of a chord of the given frequencies, faded in and out
    (no clicks); decay > 0 lets the sound die away like a bell."""
    n = RATE * ms // 1000
    fade = RATE // 200
    out = []
    for i in range(n):
        edge = min(1.0, i / fade, (n - 1 - i) / fade)
        env = edge * math.exp(-decay * i / RATE)
        v = sum(math.sin(2 * math.pi * f * i / RATE) for f in freqs) / len(freqs)
        out.append(volume * env * v)
    return out


def silence(ms):
    return [0.0] * (RATE * ms // 1000)


def write(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(max(-1, min(1, s)) * 32767))
                               for s in samples))


# File name and samples of each slot, in the order of the settings Sound1..8.
SOUNDS = [
    # Sound1, the green light: a bright rising chord.
    ("start.wav", tone([523.25, 659.25, 783.99], 150) + tone([1046.5, 1318.5, 1568.0], 450, decay=2.5)),
    # Sound2, a lane finishing: a short fanfare.
    ("finish.wav", tone([523.25], 120) + silence(20) + tone([659.25], 120) + silence(20)
     + tone([783.99], 120) + silence(20) + tone([1046.5, 1318.5], 500, decay=2.0)),
    # Sound3, each red light: one low beep.
    ("countdown.wav", tone([440.0], 180)),
    # Sound4..7, a lap of lanes 1/5, 2/6, 3/7, 4/8: one blip of its own pitch each.
    ("lap1.wav", tone([660.0], 90, decay=8)),
    ("lap2.wav", tone([784.0], 90, decay=8)),
    ("lap3.wav", tone([880.0], 90, decay=8)),
    ("lap4.wav", tone([988.0], 90, decay=8)),
    # Sound8, a fastest lap: two quick rising notes.
    ("fastest.wav", tone([1318.5], 80) + tone([1760.0], 160, decay=4)),
]


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "race_manager" / "data"
    target.mkdir(parents=True, exist_ok=True)
    for name, samples in SOUNDS:
        write(target / name, samples)
        print(f"{target / name}: {len(samples) * 1000 // RATE} ms")


if __name__ == "__main__":
    main()
