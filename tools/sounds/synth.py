#!/usr/bin/env python3
"""Writes the game's sound clips as WAV files from the parameters in sounds.json.

Everything is synthesised here with the standard library: effects are sums of layers (an oscillator
or filtered noise with a pitch glide and an attack/release envelope), music loops are note patterns
played by a few simple instruments. The same parameters always give the same bytes.

    tools/sounds/synth.py [--params FILE] --out DIR
"""
import argparse
import json
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """'A4' -> 440.0; sharps with '#', flats with 'b'."""
    letter, rest = name[0].upper(), name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def osc(wave_name, phase, rng):
    p = phase - math.floor(phase)
    if wave_name == "sine":
        return math.sin(2 * math.pi * p)
    if wave_name == "triangle":
        return 4 * abs(p - 0.5) - 1
    if wave_name == "square":
        return 1.0 if p < 0.5 else -1.0
    if wave_name == "saw":
        return 2 * p - 1
    if wave_name == "noise":
        return rng.uniform(-1, 1)
    raise ValueError("unknown wave " + wave_name)


def render_layer(layer, rng):
    """One layer: a list of samples starting at layer['start'] seconds."""
    dur = float(layer["dur"])
    n = max(1, int(dur * RATE))
    f0 = float(layer.get("f0", 440))
    f1 = float(layer.get("f1", f0))
    attack = max(1e-4, float(layer.get("attack", 0.005)))
    release = float(layer.get("release", dur))  # exponential fall over the rest of the layer
    gain = float(layer.get("gain", 1))
    vib_rate = float(layer.get("vibRate", 0))
    vib_depth = float(layer.get("vibDepth", 0))  # semitones
    cutoff = float(layer.get("lowpass", 0))  # Hz, one-pole, 0: off
    wave_name = layer.get("wave", "sine")
    alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE) if cutoff > 0 else 1
    out = []
    phase = 0.0
    lp = 0.0
    for i in range(n):
        t = i / RATE
        k = t / dur
        f = f0 * (f1 / f0) ** k if f0 > 0 and f1 > 0 else f0 + (f1 - f0) * k
        if vib_depth:
            f *= 2 ** (vib_depth * math.sin(2 * math.pi * vib_rate * t) / 12)
        phase += f / RATE
        s = osc(wave_name, phase, rng)
        lp += alpha * (s - lp)
        env = min(1.0, t / attack)
        if t > attack:
            env *= math.exp(-4.6 * (t - attack) / max(1e-4, release))  # -40 dB at `release`
        out.append(lp * env * gain)
    # Last 5 ms fade to zero: no click at the end.
    tail = min(n, int(0.005 * RATE))
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    return out


def mix(layers, total, rng):
    buf = [0.0] * max(1, int(total * RATE))
    for layer in layers:
        start = int(float(layer.get("start", 0)) * RATE)
        for i, s in enumerate(render_layer(layer, rng)):
            j = start + i
            if j < len(buf):
                buf[j] += s
    return buf


def finish(buf, peak):
    """Soft-limits and scales to the given peak (0..1)."""
    buf = [math.tanh(1.2 * s) for s in buf]
    top = max((abs(s) for s in buf), default=0) or 1
    return [s * peak / top for s in buf]


def render_effect(clip, seed):
    rng = random.Random(seed)
    layers = clip["layers"]
    total = max(float(l.get("start", 0)) + float(l["dur"]) for l in layers)
    return finish(mix(layers, total, rng), float(clip.get("peak", 0.7)))


def render_music(clip, seed):
    """A loop: each track is a pattern of notes ('-' holds the note before, '.' rests), one token a
    step; the tails of notes ringing past the end come round to the start so the loop is seamless."""
    rng = random.Random(seed)
    bpm = float(clip["bpm"])
    steps_per_beat = int(clip.get("stepsPerBeat", 2))
    step = 60.0 / bpm / steps_per_beat
    instruments = clip["instruments"]
    length = 0
    for track in clip["tracks"]:
        length = max(length, len(" ".join(track["pattern"]).split()) * step)
    n = int(round(length * RATE))
    buf = [0.0] * n
    for track in clip["tracks"]:
        tokens = " ".join(track["pattern"]).split()
        inst = instruments[track["instrument"]]
        i = 0
        while i < len(tokens):
            tok = tokens[i]
            if tok in ("-", "."):
                i += 1
                continue
            hold = 1
            while i + hold < len(tokens) and tokens[i + hold] == "-":
                hold += 1
            for name in tok.split("+"):  # chords: C4+E4+G4
                f = note_freq(name)
                layers = []
                for part in inst["layers"]:
                    layer = dict(part)
                    layer["f0"] = f * float(part.get("ratio", 1))
                    layer["f1"] = layer["f0"] * float(part.get("glide", 1))
                    layer["dur"] = hold * step * float(inst.get("length", 1)) + float(inst.get("tail", 0.1))
                    layer["gain"] = float(part.get("gain", 1)) * float(track.get("gain", 1))
                    layers.append(layer)
                start = int(i * step * RATE)
                for layer in layers:
                    for k, s in enumerate(render_layer(layer, rng)):
                        buf[(start + k) % n] += s
            i += hold
    return finish(buf, float(clip.get("peak", 0.6)))


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    os.replace(tmp, path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--params", default=os.path.join(here, "sounds.json"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", help="render only this clip")
    args = ap.parse_args()
    with open(args.params) as f:
        params = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    seed = int(params.get("seed", 1))
    for name, clip in sorted(params["effects"].items()):
        if args.only and name != args.only:
            continue
        write_wav(os.path.join(args.out, name + ".wav"), render_effect(clip, seed))
    for name, clip in sorted(params["music"].items()):
        if args.only and name != args.only:
            continue
        write_wav(os.path.join(args.out, name + ".wav"), render_music(clip, seed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
