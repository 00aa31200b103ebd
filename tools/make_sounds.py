#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops with sox.

Run from anywhere: `python3 tools/make_sounds.py`. Writes the samples into
content/host_assets/sounds/ and the songs into content/music/; the outputs are
committed, so the game does not need sox to run.

Every run gives the same files: sox runs in its repeatable mode (-R), which
seeds its noise, dither and Ogg stream numbers with a fixed value, and nothing
here reads the time or the platform. The content check makes the sounds afresh
with make_all() and compares them with the committed ones.
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = os.path.join(ROOT, "content", "host_assets", "sounds")
MUSIC = os.path.join(ROOT, "content", "music")
RATE = "22050"


def sox(*args):
    subprocess.run(["sox", "-V1", "-R", *args], check=True)


def effect(folder, name, length, synth, extra=(), gain=-6):
    """One mono sample: `synth` are sox synth arguments after the length."""
    out = os.path.join(folder, name + ".wav")
    sox("-n", "-r", RATE, "-c", "1", "-b", "16", out,
        "synth", str(length), *synth, *extra,
        "fade", "q", "0.005", str(length), str(min(0.08, length / 3)),
        "gain", "-n", str(gain))


def layered(folder, name, length, layers, extra=(), gain=-6):
    """Several synth voices mixed into one sample."""
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i, synth in enumerate(layers):
            part = os.path.join(tmp, "%d.wav" % i)
            sox("-n", "-r", RATE, "-c", "1", "-b", "16", part, "synth", str(length), *synth)
            parts.append(part)
        out = os.path.join(folder, name + ".wav")
        sox("-m", *parts, out, *extra,
            "fade", "q", "0.005", str(length), str(min(0.08, length / 3)),
            "gain", "-n", str(gain))


def sequence(folder, name, notes, extra=(), gain=-6):
    """Short notes one after another: notes are (synth kind, frequency, seconds)."""
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i, (kind, freq, secs) in enumerate(notes):
            part = os.path.join(tmp, "%02d.wav" % i)
            sox("-n", "-r", RATE, "-c", "1", "-b", "16", part,
                "synth", str(secs), kind, str(freq), "fade", "q", "0.005", str(secs), str(secs / 2))
            parts.append(part)
        out = os.path.join(folder, name + ".wav")
        sox(*parts, out, *extra, "gain", "-n", str(gain))


def make_effects(folder):
    os.makedirs(folder, exist_ok=True)
    sox("-n", "-r", RATE, "-c", "1", "-b", "16", os.path.join(folder, "silence.wav"), "trim", "0", "0.1")

    for i, (length, lo, hi) in enumerate([(0.48, 520, 900), (0.68, 480, 820), (0.96, 560, 980), (0.46, 600, 1000)], 1):
        effect(folder, "scream%d" % i, length, ["sawtooth", "%d:%d" % (lo, hi)], ["tremolo", "11", "40", "lowpass", "3000"])
    for i, (length, lo, hi) in enumerate([(0.36, 900, 1400), (0.41, 1000, 1500), (0.38, 950, 1300)], 1):
        effect(folder, "womanscream%d" % i, length, ["sawtooth", "%d:%d" % (lo, hi)], ["tremolo", "13", "40", "lowpass", "4000"])
    effect(folder, "puff1", 0.17, ["pinknoise"], ["lowpass", "900"])
    effect(folder, "puff2", 0.2, ["pinknoise"], ["lowpass", "700"])
    effect(folder, "gun1", 0.49, ["brownnoise"], ["lowpass", "1500", "fade", "q", "0", "0.49", "0.45"])
    effect(folder, "laser", 0.18, ["square", "1800:300"], ["lowpass", "5000"])
    effect(folder, "carskid", 0.72, ["pinknoise"], ["bandpass", "1800", "200", "tremolo", "30", "30"])
    layered(folder, "metalcrunch", 0.6, [["whitenoise"], ["square", "130:90"]], ["lowpass", "2500"])
    for i, length in enumerate([0.78, 0.78, 1.04], 1):
        effect(folder, "largeexplosion%d" % i, length, ["brownnoise"],
               ["lowpass", str(400 + 150 * i), "reverb", "30", "fade", "q", "0", str(length), str(length * 0.9)], gain=-3)
    for i, length in enumerate([0.29, 0.33, 0.25], 1):
        effect(folder, "crunch%d" % i, length, ["whitenoise"], ["highpass", "800", "tremolo", str(35 + 10 * i), "90"])
    effect(folder, "splash", 0.49, ["pinknoise"], ["highpass", "400", "fade", "q", "0", "0.49", "0.45"])
    effect(folder, "dolphin", 0.19, ["sine", "2500:4200"], ["tremolo", "40", "60"])
    effect(folder, "fly1", 0.3, ["sawtooth", "210"], ["tremolo", "25", "50", "lowpass", "1200"])
    effect(folder, "fly2", 0.35, ["sawtooth", "240"], ["tremolo", "22", "50", "lowpass", "1200"])
    effect(folder, "cat1", 0.74, ["sawtooth", "500:850"], ["lowpass", "1800", "tremolo", "6", "40"])
    effect(folder, "cat2", 0.95, ["sawtooth", "850:450"], ["lowpass", "1800", "tremolo", "5", "40"])
    for i, (length, freq) in enumerate([(0.25, 320), (0.35, 280), (0.33, 360)], 1):
        effect(folder, "dog%d" % i, length, ["square", "%d:%d" % (freq, freq - 120)], ["lowpass", "1400"])
    effect(folder, "mouse1", 0.06, ["sine", "3200:3600"])
    effect(folder, "mouse2", 0.06, ["sine", "3600:3100"])
    effect(folder, "moo", 0.97, ["sawtooth", "140:105"], ["lowpass", "600"], gain=-4)
    effect(folder, "plastic1", 0.17, ["whitenoise"], ["bandpass", "3000", "800"])
    effect(folder, "plastic2", 0.18, ["whitenoise"], ["bandpass", "2500", "700"])
    effect(folder, "golfball", 0.26, ["pluck", "1600"])
    effect(folder, "baseball", 0.05, ["pluck", "900"])
    effect(folder, "penny", 0.47, ["pluck", "2600"], ["tremolo", "20", "30"])
    layered(folder, "biplanecrash1", 0.56, [["brownnoise"], ["sawtooth", "400:90"]], ["lowpass", "2000"])
    layered(folder, "biplanecrash2", 0.43, [["brownnoise"], ["sawtooth", "350:80"]], ["lowpass", "2000"])
    layered(folder, "jetplanecrash", 0.77, [["pinknoise"], ["sawtooth", "900:100"]], ["lowpass", "3000"])
    effect(folder, "blimppop", 0.49, ["whitenoise"], ["lowpass", "2500", "fade", "q", "0", "0.49", "0.46"])
    effect(folder, "goohurt1", 0.14, ["square", "420:180"], ["lowpass", "1500"])
    effect(folder, "goohurt2", 0.35, ["square", "380:120"], ["lowpass", "1500"])
    sequence(folder, "goodie", [("pluck", 523, 0.14), ("pluck", 659, 0.14), ("pluck", 784, 0.14), ("pluck", 1047, 0.45)])
    effect(folder, "smallsquish1", 0.24, ["pinknoise"], ["lowpass", "600", "tremolo", "18", "70"])
    effect(folder, "smallsquish2", 0.21, ["pinknoise"], ["lowpass", "500", "tremolo", "22", "70"])
    sequence(folder, "yumyum", [("sawtooth", 220, 0.2), ("sawtooth", 260, 0.2), ("sawtooth", 220, 0.2), ("sawtooth", 294, 0.2)],
             ["lowpass", "900"])
    sequence(folder, "yummy", [("sawtooth", 247, 0.25), ("sawtooth", 330, 0.38)], ["lowpass", "900"])
    effect(folder, "hmm", 0.9, ["sawtooth", "180:150"], ["lowpass", "500", "tremolo", "4", "30"])
    sequence(folder, "bird", [("sine", 3000, 0.1), ("sine", 3600, 0.08), ("sine", 3300, 0.12), ("sine", 3900, 0.14)])
    effect(folder, "tree", 0.55, ["sawtooth", "70:55"], ["tremolo", "9", "80", "lowpass", "900"])
    effect(folder, "tankgun", 0.8, ["brownnoise"], ["lowpass", "500", "reverb", "40", "fade", "q", "0", "0.8", "0.7"], gain=-3)
    effect(folder, "horse", 0.99, ["sawtooth", "900:400"], ["tremolo", "14", "70", "lowpass", "2500"])
    effect(folder, "pen", 0.25, ["whitenoise"], ["bandpass", "4000", "1000", "tremolo", "60", "80"])
    layered(folder, "trainwhistle", 1.12, [["sine", "520"], ["sine", "655"], ["sine", "780"]], ["tremolo", "5", "10"])
    for i, length in enumerate([0.11, 0.18, 0.15], 1):
        effect(folder, "rip%d" % i, length, ["whitenoise"], ["highpass", str(1200 + 300 * i)])
    layered(folder, "electric", 0.34, [["square", "60"], ["whitenoise"]], ["tremolo", "50", "80", "lowpass", "3000"])
    sequence(folder, "oompah", [("sawtooth", 98, 0.21), ("sawtooth", 147, 0.21), ("sawtooth", 98, 0.21), ("sawtooth", 131, 0.21)],
             ["lowpass", "700"])
    effect(folder, "click1", 0.063, ["square", "1800"], ["lowpass", "6000"])
    sequence(folder, "clock", [("pluck", 1900, 0.1), ("sine", 0, 0.3), ("pluck", 1500, 0.1), ("sine", 0, 0.3)])
    effect(folder, "buzz", 0.31, ["square", "150"], ["lowpass", "2500"])
    sequence(folder, "levelcomplete", [("pluck", 523, 0.15), ("pluck", 659, 0.15), ("pluck", 784, 0.15), ("pluck", 659, 0.15),
                               ("pluck", 784, 0.15), ("pluck", 1047, 0.7)])


# Songs: a melody over a bass line, both as note names per beat ("-" rests).
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    name, octave = note[0], int(note[-1])
    semis = NOTE[name] + (1 if "#" in note else 0) + 12 * (octave - 4) - 9
    return 440.0 * 2 ** (semis / 12.0)


def voice(tmp, tag, notes, beat, kind, fade_share):
    parts = []
    for i, note in enumerate(notes):
        part = os.path.join(tmp, "%s%03d.wav" % (tag, i))
        if note == "-":
            sox("-n", "-r", RATE, "-c", "1", "-b", "16", part, "trim", "0", str(beat))
        else:
            sox("-n", "-r", RATE, "-c", "1", "-b", "16", part, "synth", str(beat), kind, "%.2f" % frequency(note),
                "fade", "q", "0.01", str(beat), str(beat * fade_share))
        parts.append(part)
    out = os.path.join(tmp, tag + ".wav")
    sox(*parts, out)
    return out


def song(folder, name, tempo, melody, bass, repeats=4):
    beat = 60.0 / tempo
    with tempfile.TemporaryDirectory() as tmp:
        lead = voice(tmp, "lead", melody.split() * repeats, beat, "pluck", 0.6)
        low = voice(tmp, "bass", bass.split() * repeats, beat, "triangle", 0.3)
        out = os.path.join(folder, name)
        sox("-m", "-v", "0.8", lead, "-v", "0.6", low, "-C", "3", out, "gain", "-n", "-4")


def make_music(folder):
    os.makedirs(folder, exist_ok=True)
    song(folder, "alwaysloop.ogg", 112,
         "C5 E5 G5 E5 A5 G5 E5 - F5 A5 C6 A5 G5 E5 D5 - C5 E5 G5 C6 B4 D5 G5 - A4 C5 E5 G5 F5 D5 C5 -",
         "C3 - G2 - A2 - E2 - F2 - C3 - G2 - C3 - G2 - G2 - B2 - A2 - F2 - G2 C3")
    song(folder, "a.ogg", 132,
         "E5 G5 A5 - G5 E5 D5 - C5 D5 E5 G5 E5 - - - A5 C6 A5 G5 E5 G5 A5 - G5 E5 D5 C5 D5 - - -",
         "A2 A2 E3 A2 C3 C3 G2 C3 F2 F2 C3 F2 G2 G2 D3 G2 A2 A2 E3 A2 F2 F2 C3 F2 G2 G2 D3 G2 E2 - E2 -")
    song(folder, "b.ogg", 120,
         "D5 F5 A5 F5 D5 - C5 E5 G5 E5 C5 - A4 C5 E5 F5 E5 C5 D5 - - - A4 - D5 F5 A5 D6 C6 A5 F5 - E5 - D5 -",
         "D3 - A2 - D3 - C3 - G2 - C3 - A2 - E2 - A2 - D3 - A2 - D3 - F2 - C3 - F2 - A2 - D3 -")
    song(folder, "c.ogg", 144,
         "G5 - B5 D6 - B5 G5 - A5 - C6 E6 - C6 A5 - F5 - A5 C6 - A5 F5 - G5 B5 D6 B5 G5 - - -",
         "G2 G2 D3 G2 G2 D3 G2 D3 A2 A2 E3 A2 A2 E3 A2 E3 F2 F2 C3 F2 F2 C3 F2 C3 G2 G2 D3 G2 D3 - G2 -")


def make_all(sounds, music):
    """Writes every sample into the folder `sounds` and every song into `music`."""
    make_effects(sounds)
    make_music(music)


if __name__ == "__main__":
    try:
        make_all(SOUNDS, MUSIC)
    except (OSError, subprocess.CalledProcessError) as failure:
        sys.exit("make_sounds: %s" % failure)
