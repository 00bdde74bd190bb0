#!/usr/bin/env python3
"""Synthesises the game's sounds into resources/Audio/Clips/*.wav.

Two music loops (the main track and the chest room) and the short effects,
all soft: sine and triangle voices with slow attacks and gentle decays, no
clipping. Mono 16-bit; the loops wrap their own tails around, so they repeat
without a click. Pure Python, no dependencies: run it again after changing a
number here and commit the WAVs.

    python3 scripts/make-sounds.py [--check] [output folder]

--check writes nothing and fails when a committed file differs.
"""
import io
import math
import os
import random
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated import REPO, GeneratedFiles  # noqa: E402

TAU = 2 * math.pi


def note(name):
    """Frequency of a note like 'A4', 'C#5', 'Bb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


class Track:
    def __init__(self, seconds, rate, loop):
        self.rate = rate
        self.loop = loop
        self.buf = [0.0] * int(seconds * rate)

    def add(self, start, samples):
        n = len(self.buf)
        i0 = int(start * self.rate)
        for k, v in enumerate(samples):
            i = i0 + k
            if self.loop:
                self.buf[i % n] += v
            elif i < n:
                self.buf[i] += v

    def wav(self, peak=0.7):
        """The track as a WAV file's bytes, its loudest sample at `peak`."""
        top = max(1e-9, max(abs(v) for v in self.buf))
        scale = peak / top
        data = b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in self.buf)
        out = io.BytesIO()
        with wave.open(out, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(self.rate)
            w.writeframes(data)
        return out.getvalue()


def voice(freq, seconds, rate, attack=0.01, decay=4.0, shape="sine", vibrato=0.0, gain=1.0, glide=None):
    """One note: an attack ramp, then an exponential decay (per second)."""
    out = []
    phase = 0.0
    n = int(seconds * rate)
    for i in range(n):
        t = i / rate
        f = freq if glide is None else freq * (glide / freq) ** (t / seconds)
        f *= 1 + vibrato * math.sin(TAU * 5.0 * t)
        phase += TAU * f / rate
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "bell":  # soft inharmonic partials, like a celesta
            s = math.sin(phase) + 0.35 * math.sin(2.76 * phase) * math.exp(-6 * t) + 0.15 * math.sin(5.4 * phase) * math.exp(-12 * t)
        elif shape == "triangle":
            x = (phase / TAU) % 1.0
            s = 4 * abs(x - 0.5) - 1
        elif shape == "pad":
            s = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
        else:
            raise ValueError(shape)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-decay * t)
        # A short release at the very end so nothing clicks.
        tail = (n - i) / rate
        if tail < 0.02:
            env *= tail / 0.02
        out.append(gain * env * s)
    return out


def noise(seconds, rate, decay, gain, smooth=0.0, seed=1):
    rnd = random.Random(seed)
    out, last = [], 0.0
    n = int(seconds * rate)
    for i in range(n):
        t = i / rate
        v = rnd.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v  # one-pole low pass
        out.append(gain * last * math.exp(-decay * t))
    return out


def main_theme(rate):
    """8 s, 120 BPM, C - G - Am - F: a soft pad, a plucked arpeggio, a round bass."""
    beat = 0.5
    tr = Track(16 * beat, rate, loop=True)
    chords = [["C4", "E4", "G4"], ["B3", "D4", "G4"], ["C4", "E4", "A4"], ["C4", "F4", "A4"]]
    bass = ["C3", "G2", "A2", "F2"]
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        for n in chord:
            tr.add(t0, voice(note(n), 4 * beat + 0.6, rate, attack=0.35, decay=0.5, shape="pad", gain=0.10))
        for b in range(4):
            tr.add(t0 + b * beat, voice(note(bass[bar]), beat * 0.9, rate, attack=0.01, decay=3.5, gain=0.30))
        arp = chord + [chord[1]]
        for s in range(8):
            f = note(arp[s % 4]) * 2
            tr.add(t0 + s * beat / 2, voice(f, 0.6, rate, attack=0.004, decay=6.0, shape="triangle", gain=0.10))
    melody = [("E5", 0, 1), ("G5", 1.5, 0.5), ("D5", 4, 1), ("B4", 5.5, 0.5), ("C5", 8, 1.5), ("E5", 10, 1),
              ("A4", 12, 1), ("C5", 13.5, 0.5), ("F5", 14.5, 1)]
    for n, at, length in melody:
        tr.add(at * beat, voice(note(n), length * beat + 0.4, rate, attack=0.03, decay=2.2, vibrato=0.003, gain=0.16))
    for s in range(16):
        tr.add(s * beat + beat / 2, noise(0.05, rate, decay=80, gain=0.05, smooth=0.2, seed=s))
    return tr


def gift_theme(rate):
    """8 s, 90 BPM-ish, F - Dm - Bb - C: bells sparkling over a warm pad."""
    beat = 8.0 / 12
    tr = Track(12 * beat, rate, loop=True)
    chords = [["F4", "A4", "C5"], ["D4", "F4", "A4"], ["Bb3", "D4", "F4"], ["C4", "E4", "G4"]]
    for bar, chord in enumerate(chords):
        t0 = bar * 3 * beat
        for n in chord:
            tr.add(t0, voice(note(n), 3 * beat + 0.8, rate, attack=0.5, decay=0.4, shape="pad", gain=0.09))
        tr.add(t0, voice(note(chord[0]) / 2, 3 * beat, rate, attack=0.05, decay=1.2, gain=0.22))
        steps = [0, 1, 2, 1, 2, 0] if bar % 2 == 0 else [2, 1, 0, 1, 0, 2]
        for s, k in enumerate(steps):
            tr.add(t0 + s * beat / 2, voice(note(chord[k]) * 2, 1.2, rate, attack=0.003, decay=3.0, shape="bell", gain=0.12))
    return tr


def effect(seconds, rate, parts):
    tr = Track(seconds, rate, loop=False)
    for at, samples in parts:
        tr.add(at, samples)
    return tr


def effects(rate):
    r = rate
    return {
        "Blast": effect(0.6, r, [(0, noise(0.6, r, decay=7, gain=0.8, smooth=0.85)),
                                 (0, voice(90, 0.5, r, attack=0.002, decay=8, gain=0.9, glide=45))]),
        "Shoot": effect(0.25, r, [(0, voice(900, 0.22, r, attack=0.002, decay=10, shape="triangle", gain=0.6, glide=300)),
                                  (0, noise(0.08, r, decay=40, gain=0.3, smooth=0.5))]),
        "ScreenShot": effect(0.2, r, [(0, noise(0.03, r, decay=120, gain=0.7, smooth=0.3, seed=3)),
                                      (0.07, noise(0.05, r, decay=90, gain=0.6, smooth=0.5, seed=4))]),
        "GainDiamond": effect(0.5, r, [(0, voice(note("E6"), 0.3, r, attack=0.003, decay=9, shape="bell", gain=0.5)),
                                       (0.08, voice(note("B6"), 0.4, r, attack=0.003, decay=7, shape="bell", gain=0.5))]),
        "RandomModel": effect(0.55, r, [(i * 0.06, voice(note(n), 0.18, r, attack=0.003, decay=14, shape="triangle", gain=0.4))
                                        for i, n in enumerate(["C5", "E5", "G5", "C6", "E5", "G5", "C6", "E6"])]),
        "GainModel": effect(0.9, r, [(0, voice(note("C5"), 0.8, r, attack=0.01, decay=3, gain=0.4)),
                                     (0.1, voice(note("E5"), 0.7, r, attack=0.01, decay=3, gain=0.4)),
                                     (0.2, voice(note("G5"), 0.7, r, attack=0.01, decay=3, gain=0.4)),
                                     (0.3, voice(note("C6"), 0.6, r, attack=0.01, decay=3.5, shape="bell", gain=0.4))]),
        # The moment of being caught: a soft falling "uh-oh", short enough to end before the failure card.
        "Caught": effect(0.7, r, [(0, voice(note("A5"), 0.25, r, attack=0.004, decay=6, shape="triangle", gain=0.5)),
                                  (0.18, voice(note("E5"), 0.5, r, attack=0.004, decay=4, shape="triangle", gain=0.5, glide=note("C5")))]),
    }


def main():
    files = GeneratedFiles(__file__)
    out = files.args[0] if files.args else os.path.join(REPO, "resources", "Audio", "Clips")
    files.owns(out, "*.wav")
    files.write_bytes(os.path.join(out, "BGM.wav"), main_theme(16000).wav(peak=0.55))
    files.write_bytes(os.path.join(out, "OpenGift.wav"), gift_theme(16000).wav(peak=0.55))
    for name, tr in effects(22050).items():
        files.write_bytes(os.path.join(out, name + ".wav"), tr.wav(peak=0.6))
    files.finish()


if __name__ == "__main__":
    main()
