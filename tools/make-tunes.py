#!/usr/bin/env python3
"""Writes the three background tunes as Standard MIDI Files (format 1).

    tools/make-tunes.py            # writes assets/{zim,quarle,drommel}/*.mid

Standard library only. The melodies are our own, written in the manner of old
country dances: a jig for Zim, a walking song for Quarle and a laendler for
Drommel. Each tune is a list of bars (chord + melody); bass, chords and a light
percussion part are generated from the chords, so a tune is changed by editing
its bars and nothing else. Every tune runs a little over a minute, starts on the
downbeat and stops on a full bar of the tonic, so the game can loop it without a
gap or a jolt.

Melody notation: "D5:2 B4 G4:2" = note name with octave, then the length in
eighth notes (1 when left out); "r" is a rest. Each bar is checked for length.
"""
import os
import struct
import sys

PPQ = 480               # ticks per quarter note
EIGHTH = PPQ // 2

# ---------------------------------------------------------------------------
# Standard MIDI File writing


def vlq(n):
    """Variable-length quantity as used for delta times and lengths."""
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name):
        self.events = []    # (tick, order, seq, bytes); note-offs sort first
        self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, order, data):
        self.events.append((tick, order, len(self.events), data))

    def meta(self, tick, kind, data):
        self._add(tick, 1, bytes([0xFF, kind]) + vlq(len(data)) + data)

    def program(self, tick, ch, prog):
        self._add(tick, 1, bytes([0xC0 | ch, prog]))

    def control(self, tick, ch, cc, value):
        self._add(tick, 1, bytes([0xB0 | ch, cc, value]))

    def note(self, tick, length, ch, key, vel):
        assert 0 <= key < 128 and 0 < vel < 128 and length > 0
        self._add(tick, 2, bytes([0x90 | ch, key, vel]))
        self._add(tick + length, 0, bytes([0x80 | ch, key, 0]))

    def encode(self, end):
        out = bytearray()
        now = 0
        for tick, _, _, data in sorted(self.events):
            assert tick <= end, "event after the end of the tune"
            out += vlq(tick - now) + data
            now = tick
        out += vlq(end - now) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def write_smf(path, tracks, end):
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    data += b"".join(t.encode(end) for t in tracks)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Music helpers

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    pc = NAMES[name[0]]
    for acc in name[1:]:
        pc += {"#": 1, "b": -1}[acc]
    return pc % 12


def midi_note(name):
    """'F#5' -> 78 (C4 = 60)."""
    i = len(name) - 1
    while name[i - 1].isdigit() or name[i - 1] == "-":
        i -= 1
    return 12 * (int(name[i:]) + 1) + (NAMES[name[0]] + name[1:i].count("#") - name[1:i].count("b"))


def parse_bar(text, units):
    """'D5:2 B4' -> [(start, length, key or None)], checked to fill the bar."""
    notes, t = [], 0
    for tok in text.split():
        name, _, length = tok.partition(":")
        length = int(length or 1)
        notes.append((t, length, None if name == "r" else midi_note(name)))
        t += length
    if t != units:
        raise ValueError("bar %r lasts %d eighths, not %d" % (text, t, units))
    return notes


def parse_chord(sym):
    """'F#m7' -> (root pitch class, [intervals])."""
    root = sym[0] + (sym[1] if len(sym) > 1 and sym[1] in "#b" else "")
    rest = sym[len(root):]
    ivs = [0, 3, 7] if rest.startswith("m") else [0, 4, 7]
    if rest.endswith("7"):
        ivs.append(10)
    return pitch_class(root), ivs


MAJOR = [0, 2, 4, 5, 7, 9, 11]


def third_below(key, tonic):
    """The diatonic third below `key` in the major key on `tonic` (a pc)."""
    degree = (key - tonic) % 12
    if degree not in MAJOR:
        return key - 3
    i = MAJOR.index(degree)
    down = (MAJOR[i] - MAJOR[(i - 2) % 7]) % 12
    return key - down


# ---------------------------------------------------------------------------
# Accompaniment patterns: positions in eighths within a bar.
# bass: (start, length, "root" or "fifth"); chords: (start, length, velocity);
# drums: (start, GM drum key, velocity).

KICK, STICK, HAT, TAMB, SHAKER = 36, 37, 42, 54, 70

PATTERNS = {
    # 6/8: bass on both beats, guitar strums long-short, long-short.
    "jig": dict(units=6,
                bass=[(0, 3, "root"), (3, 3, "fifth")],
                chords=[(0, 2, 62), (2, 1, 44), (3, 2, 56), (5, 1, 44)],
                drums=[(0, KICK, 48), (0, SHAKER, 34), (1, SHAKER, 22), (2, SHAKER, 26),
                       (3, SHAKER, 32), (3, TAMB, 30), (4, SHAKER, 22), (5, SHAKER, 26)]),
    # 4/4: bass on 1 and 3, piano answers on 2 and 4.
    "song": dict(units=8,
                 bass=[(0, 3, "root"), (4, 3, "fifth")],
                 chords=[(2, 1, 52), (6, 1, 50), (7, 1, 36)],
                 drums=[(0, KICK, 46), (4, KICK, 40), (2, STICK, 30), (6, STICK, 30)]
                 + [(i, HAT, 26 if i % 2 else 34) for i in range(8)]),
    # 3/4: oom-pah-pah.
    "waltz": dict(units=6,
                  bass=[(0, 2, "root")],
                  chords=[(2, 1, 50), (4, 1, 46)],
                  drums=[(0, KICK, 44), (2, HAT, 26), (4, HAT, 24)]),
}


def chord_at(segments, unit):
    for start, length, chord in segments:
        if start <= unit < start + length:
            return start, chord
    raise AssertionError


def voicing(root, ivs, low=55):
    """Close chord with every note in [low, low + 12)."""
    return sorted(low + (root + iv - low) % 12 for iv in ivs)


def bass_note(root, fifth=False):
    key = 40 + (root - 40) % 12               # E2 .. D#3
    if fifth:
        key = key + 7 if key + 7 <= 52 else key - 5
    return key


# ---------------------------------------------------------------------------
# Arranging


def arrange(tune):
    """Builds the MIDI tracks for a tune description; returns (tracks, end)."""
    pat = PATTERNS[tune["pattern"]]
    units = pat["units"]
    u = EIGHTH
    bar_ticks = units * u

    conductor = Track(tune["title"])
    conductor.meta(0, 0x51, struct.pack(">I", round(60_000_000 / tune["bpm"]))[1:])
    num, den, clocks = tune["meter"]
    conductor.meta(0, 0x58, bytes([num, {2: 1, 4: 2, 8: 3}[den], clocks, 8]))
    conductor.meta(0, 0x59, struct.pack(">bB", tune["key_signature"], 0))

    names = ["Melody", "Second voice", "Chords", "Bass", "Percussion"]
    chans = [0, 1, 2, 3, 9]
    tracks = [Track(n) for n in names]
    mel, har, chd, bas, drm = tracks
    for t, ch, (prog, vol, pan, rev) in zip(tracks, chans, tune["instruments"]):
        if prog is not None:
            t.program(0, ch, prog)
        t.control(0, ch, 7, vol)
        t.control(0, ch, 10, pan)
        t.control(0, ch, 91, rev)
    mel.control(0, 0, 93, 24)

    bars = []
    for part in tune["form"]:
        section = tune["sections"][part["section"]]
        for chords, melody in section["bars"]:
            bars.append(dict(part, chords=chords, melody=melody, tonic=section["tonic"]))

    tick = 0
    prev_chord = None
    prev_fifth = False
    for n, bar in enumerate(bars):
        last = n == len(bars) - 1
        syms = bar["chords"].split()
        seg_len = units // len(syms)
        segments = [(i * seg_len, seg_len, parse_chord(s)) for i, s in enumerate(syms)]

        # Melody, and the parallel third below it where the form asks for it.
        for start, length, key in parse_bar(bar["melody"], units):
            if key is None:
                continue
            key += 12 * bar.get("octave", 0)
            accent = 14 if start == 0 else 6 if start % tune["beat"] == 0 else 0
            vel = 78 + accent + (3 if length > 1 else 0)
            dur = length * u - (30 if not last else 0)
            mel.note(tick + start * u, dur, 0, key, vel)
            if bar.get("harmony"):
                har.note(tick + start * u, dur, 1, third_below(key, bar["tonic"]), vel - 16)

        if last:
            # The final bar: one long tonic chord, so the loop restarts cleanly.
            root, ivs = segments[-1][2]
            bas.note(tick, bar_ticks, 3, bass_note(root), 80)
            for k in voicing(root, ivs):
                chd.note(tick, bar_ticks, 2, k, 58)
            drm.note(tick, u, 9, KICK, 50)
            tick += bar_ticks
            break

        # Bass: always the root where a chord starts; in a waltz a chord held
        # over from the last bar alternates to its fifth for some movement.
        for start, length, role in pat["bass"]:
            seg_start, (root, ivs) = chord_at(segments, start)
            fifth = start != seg_start and role == "fifth"
            if len(pat["bass"]) == 1 and (root, ivs) == prev_chord and not prev_fifth:
                fifth = True
            prev_fifth = fifth
            bas.note(tick + start * u, length * u - 40, 3, bass_note(root, fifth), 84 if start == 0 else 74)
        for start, length, vel in pat["chords"]:
            root, ivs = chord_at(segments, start)[1]
            for j, k in enumerate(voicing(root, ivs)):
                # A guitar strums: the strings sound a few ticks apart.
                spread = j * 12 if tune.get("strum") else 0
                chd.note(tick + start * u + spread, length * u - 30 - spread, 2, k, vel)
        for start, key, vel in pat["drums"]:
            drm.note(tick + start * u, u // 2, 9, key, vel)
        prev_chord = segments[-1][2]
        tick += bar_ticks

    return [conductor] + tracks, tick


# ---------------------------------------------------------------------------
# The tunes. General MIDI programs are 0-based: 21 accordion, 24 nylon
# guitar, 25 steel guitar, 32 acoustic bass, 40 violin, 48 strings, 58 tuba,
# 71 clarinet, 73 flute. All sound well in the small TimGM6mb SoundFont.

# Zim: a lively jig in G (6/8). The A and B strains each come twice, and the
# whole dance twice, the second time with a fiddle a third below the flute.
JIG_A = [
    ("G", "D5:2 B4 G4:2 B4"),
    ("G", "D5 E5 D5 B4:2 G4"),
    ("C", "E5:2 C5 G5:2 E5"),
    ("D", "D5 E5 F#5 A5:2 F#5"),
    ("G", "G5:2 D5 B4:2 D5"),
    ("C", "E5 F#5 G5 E5:2 C5"),
    ("D7", "C5 B4 A4 F#4:2 A4"),
]
JIG_B = [
    ("G", "B5:2 G5 D5:2 G5"),
    ("G", "B5 A5 G5 D5:2 G5"),
    ("Am", "A5:2 E5 C5:2 E5"),
    ("D", "A5:2 F#5 D5 E5 F#5"),
    ("Em", "G5:2 E5 B4:2 E5"),
    ("C", "E5 F#5 G5 C6:2 G5"),
    ("D7", "A5 G5 F#5 D5 E5 F#5"),
]
ZIM = dict(
    title="Gaillarde", path="assets/zim/gailrdge.mid",
    bpm=162, meter=(6, 8, 36), beat=3, key_signature=1, pattern="jig", strum=True,
    instruments=[(73, 108, 58, 40), (40, 80, 76, 50), (24, 82, 40, 40),
                 (32, 100, 64, 30), (None, 70, 70, 30)],
    sections={
        "A1": dict(tonic=7, bars=JIG_A + [("G", "G4:3 G4 A4 B4")]),
        "A2": dict(tonic=7, bars=JIG_A + [("G", "G4:3 B4 D5 G5")]),
        "B1": dict(tonic=7, bars=JIG_B + [("G", "G5:3 D5 G5 A5")]),
        "B2": dict(tonic=7, bars=JIG_B + [("G", "G5:3 D5 C5 B4")]),
        "Bend": dict(tonic=7, bars=JIG_B + [("G", "G5:6")]),
    },
    form=[dict(section="A1"), dict(section="A2"), dict(section="B1"), dict(section="B2"),
          dict(section="A1", harmony=True), dict(section="A2", harmony=True),
          dict(section="B1", harmony=True), dict(section="Bend", harmony=True)],
)

# Quarle: a walking song in D (4/4), AABA; strings join in from the second A.
SONG_A = [
    ("D", "D5:2 F#5:2 A5:3 F#5"),
    ("G", "G5:2 E5:2 D5:2 B4:2"),
    ("D", "A4:2 D5:2 F#5:2 E5 D5"),
    ("A", "E5:4 C#5:2 A4:2"),
    ("D", "D5:2 F#5:2 A5:3 F#5"),
    ("G", "B5:3 A5 G5:2 E5:2"),
    ("A7", "C#5:2 E5:2 A5:2 G5:2"),
    ("D", "F#5:2 E5:2 D5:4"),
]
SONG_B = [
    ("G", "B4:2 D5:2 G5:3 F#5"),
    ("Em", "E5:2 G5:2 B5:3 A5"),
    ("A", "A5:2 E5:2 C#5:2 E5:2"),
    ("D", "F#5:3 E5 D5:4"),
    ("G", "B4:2 D5:2 G5:3 F#5"),
    ("Em", "E5:2 G5:2 B5:2 G5:2"),
    ("A7", "E5:3 F#5 G5:2 E5:2"),
    ("A7", "C#5:4 A4:4"),
]
QUARLE = dict(
    title="Reiselied", path="assets/quarle/songreis.mid",
    bpm=116, meter=(4, 4, 24), beat=2, key_signature=2, pattern="song",
    instruments=[(71, 104, 56, 40), (48, 62, 80, 60), (0, 80, 44, 40),
                 (32, 100, 64, 30), (None, 64, 70, 30)],
    sections={"A": dict(tonic=2, bars=SONG_A), "B": dict(tonic=2, bars=SONG_B)},
    form=[dict(section="A"), dict(section="A", harmony=True),
          dict(section="B", harmony=True), dict(section="A", harmony=True)],
)

# Drommel: a laendler in F (3/4) with a trio in B flat; the accordion gets a
# clarinet a third below, the way alpine bands play in pairs.
WALTZ_A = [
    ("F", "C5:2 F5:2 A5:2"),
    ("F", "A5:3 G5 F5:2"),
    ("C7", "E5:2 G5:2 Bb5:2"),
    ("C7", "Bb5:3 A5 G5:2"),
    ("C7", "G5:2 Bb5:2 G5:2"),
    ("C7", "E5:3 F5 G5:2"),
    ("F", "A5:2 C6:2 A5:2"),
]
WALTZ_B = [
    ("Bb", "D5:2 F5:2 Bb5:2"),
    ("Bb", "D6:3 C6 Bb5:2"),
    ("F", "A5:2 F5:2 C5:2"),
    ("F", "F5:3 G5 A5:2"),
    ("C7", "G5:2 A5 G5 F5 E5"),
    ("C7", "C5:2 E5:2 G5:2"),
    ("C7", "Bb5:3 A5 G5:2"),
]
WALTZ_C = [
    ("Bb", "F5:2 D5:2 Bb4:2"),
    ("Bb", "Bb5:3 A5 Bb5:2"),
    ("F7", "C6:2 A5:2 F5:2"),
    ("F7", "Eb5:2 F5:2 A5:2"),
    ("F7", "C6:3 Bb5 A5:2"),
    ("F7", "F5:2 Eb5:2 C5:2"),
    ("Bb", "D5:2 F5:2 Bb5:2"),
]
DROMMEL = dict(
    title="Almlied", path="assets/drommel/almesong.mid",
    bpm=152, meter=(3, 4, 24), beat=2, key_signature=-1, pattern="waltz",
    instruments=[(21, 100, 54, 45), (71, 82, 78, 50), (25, 74, 40, 40),
                 (58, 96, 64, 30), (None, 56, 70, 30)],
    sections={
        "A": dict(tonic=5, bars=WALTZ_A + [("F", "F5:4 C5:2")]),
        "Aend": dict(tonic=5, bars=WALTZ_A + [("F", "F5:6")]),
        "B1": dict(tonic=5, bars=WALTZ_B + [("F", "F5:4 C5:2")]),
        "B2": dict(tonic=5, bars=WALTZ_B + [("F", "F5:4 G5:2")]),
        "C1": dict(tonic=10, bars=WALTZ_C + [("Bb", "Bb5:4 F5:2")]),
        "C2": dict(tonic=10, bars=WALTZ_C + [("C7", "Bb5:2 G5:2 E5:2")]),
    },
    form=[dict(section="A"), dict(section="A", harmony=True),
          dict(section="B1"), dict(section="B2", harmony=True),
          dict(section="C1", harmony=True), dict(section="C2", harmony=True),
          dict(section="A"), dict(section="Aend", harmony=True)],
)


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    for tune in (ZIM, QUARLE, DROMMEL):
        tracks, end = arrange(tune)
        write_smf(tune["path"], tracks, end)
        seconds = end / PPQ * 60 / tune["bpm"]
        print("%-28s %5.1f s, %d bars" % (tune["path"], seconds, end // (PATTERNS[tune["pattern"]]["units"] * EIGHTH)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
