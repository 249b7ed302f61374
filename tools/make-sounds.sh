#!/bin/sh
# Makes every wave sound in assets/sounds/ from scratch: speech from espeak-ng,
# everything else synthesised with sox. Needs sox and espeak-ng
# (WITH_TOOLS=1 scripts/install-deps). Run from anywhere:  tools/make-sounds.sh
#
# All effects end up as 22050 Hz mono 16-bit PCM, peak -3 dBFS, with a few ms of
# fade at each end so SDL_mixer never starts or stops on a click.
set -eu
cd "$(dirname "$0")/.."
OUT=assets/sounds
mkdir -p "$OUT"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

# -R fixes the noise generator, so an unchanged script remakes identical files.
SOX="sox -R -V1"
# Cut leading and trailing silence (espeak-ng leaves about half a second).
TRIM="silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse"

# finish IN NAME [effects...]: convert, de-click, normalise, write $OUT/NAME.
finish() {
    in=$1; name=$2; shift 2
    # Two passes: the fade needs to know the length, which trimming changes.
    $SOX "$in" -c 1 "$T/fin.wav" "$@" highpass 20 rate -v 22050
    $SOX "$T/fin.wav" -b 16 -e signed-integer "$OUT/$name" \
        fade q 0.004 -0 0.012 gain -n -3
}

# say VOICE SPEED PITCH TEXT NAME [effects...]: one spoken word or call.
say() {
    v=$1; s=$2; p=$3; txt=$4; name=$5; shift 5
    espeak-ng -v "$v" -s "$s" -p "$p" -w "$T/say.wav" "$txt"
    finish "$T/say.wav" "$name" $TRIM "$@" pad 0.01 0.02
}

# mix OUT IN...: sum several layers (sox scales each by 1/n, finish renormalises).
mix() {
    o=$1; shift
    if [ $# -eq 1 ]; then cp "$1" "$o"; else $SOX -m "$@" "$o"; fi
}

# pluck NOTE START LEN FILE: a plucked-string note (NOTE in semitones from A4).
pluck() {
    $SOX -n "$4" synth "$3" pluck "%$1" vol 0.5 fade q 0.002 -0 0.12 pad "$2"
}

# brass NOTE START LEN FILE: a soft brass-like note for the fanfares.
brass() {
    $SOX -n "$4" synth "$3" sawtooth "%$1" vol 0.4 lowpass 2200 lowpass 3000 \
        tremolo 6 8 fade t 0.02 -0 0.06 pad "$2"
}

# --- The wished suit, spoken: German and English names --------------------
# A friendly, slightly raised voice; the sentence mark gives a falling,
# announcing tone instead of a flat dictionary reading.
say de 130 55 "Herz!"  herz.wav
say de 130 55 "Karo!"  karo.wav
say de 130 55 "Kreuz!" kreuz.wav
say de 130 55 "Pik!"   pik.wav
say en 150 55 "Hearts!"   hearts.wav
say en 150 55 "Diamonds!" diamonds.wav
say en 150 55 "Clubs!"    club.wav
say en 150 55 "Spades!"   spade.wav

# --- hmm: the player is asked to choose -----------------------------------
# espeak-ng cannot hold a hum, so it is made the old way: a buzzing pulse
# filtered down to a nasal "mm", with a breath in front and a thoughtful
# rise-then-fall of pitch.
$SOX -n "$T/breath.wav" synth 0.07 pinknoise vol 0.08 highpass 600 lowpass 3000 fade h 0.02 -0 0.05
$SOX -n "$T/hum.wav" synth 0.85 sawtooth 128 vol 0.5 lowpass 500 lowpass 700 \
    bend 0.05,+150,0.2 0.35,-380,0.45 tremolo 5 6 fade h 0.06 -0 0.25 pad 0.04
mix "$T/hmm.wav" "$T/breath.wav" "$T/hum.wav"
finish "$T/hmm.wav" hmm.wav

# --- Cheeky calls around the seven ----------------------------------------
# he1: the computer lays a seven and is pleased with itself.
say de 160 78 "Hehe!" he1.wav
# he2: the person strikes back with a seven; a lower, surprised call.
say de 150 40 "Ha!" he2.wav

# --- o: a seat misses its turn --------------------------------------------
say de 120 35 "Oh!" o.wav

# --- karte: a card lands on the pile --------------------------------------
# A short burst of filtered noise for the paper snap, over a low thump for the
# table; both decay in well under a tenth of a second.
$SOX -n "$T/snap.wav" synth 0.075 pinknoise vol 0.6 highpass 350 lowpass 3500 fade l 0.002 -0 0.07
$SOX -n "$T/thump.wav" synth 0.075 sine 120:70 vol 0.5 fade l 0.003 -0 0.07
mix "$T/karte.wav" "$T/snap.wav" "$T/thump.wav"
finish "$T/karte.wav" karte.wav

# --- karten: dealing begins, a riffle shuffle -----------------------------
# Some forty tiny clicks, fast in the middle and slowing at the end, each
# with its own level and brightness, then the soft whoosh of the bridge as
# the halves fall together. awk with a fixed seed keeps it reproducible.
awk 'BEGIN {
    srand(7); t = 0.02; n = 42
    for (i = 0; i < n; i++) {
        x = i / (n - 1)
        gap = 0.026 - 0.014 * sin(3.14159 * x) + 0.006 * x
        v  = 0.25 + 0.25 * rand() + 0.2 * sin(3.14159 * x)
        lp = 4000 + int(3000 * rand())
        printf "%d %.4f %.3f %d\n", i, t, v, lp
        t += gap * (0.8 + 0.4 * rand())
    }
}' > "$T/riffle.txt"
clicks=""
while read -r i t v lp; do
    $SOX -n "$T/c$i.wav" synth 0.012 whitenoise vol "$v" highpass 1200 lowpass "$lp" \
        fade l 0.0005 -0 0.011 pad "$t"
    clicks="$clicks $T/c$i.wav"
done < "$T/riffle.txt"
end=$(awk 'END { print $2 }' "$T/riffle.txt")
$SOX -n "$T/bridge.wav" synth 0.3 pinknoise vol 0.25 highpass 500 lowpass 5000 \
    fade h 0.08 -0 0.2 pad "$end"
# shellcheck disable=SC2086
mix "$T/karten.wav" $clicks "$T/bridge.wav"
finish "$T/karten.wav" karten.wav

# --- falsch: a refused move -----------------------------------------------
# Two soft descending tones, "uh-uh": a rounded square wave that dies away
# like a muted mallet, low enough to say no without startling anyone.
$SOX -n "$T/f1.wav" synth 0.20 square 294 vol 0.4 lowpass 800 lowpass 1000 fade l 0.008 -0 0.18
$SOX -n "$T/f2.wav" synth 0.34 square 233 vol 0.4 lowpass 800 lowpass 1000 fade l 0.008 -0 0.32 pad 0.20
mix "$T/falsch.wav" "$T/f1.wav" "$T/f2.wav"
finish "$T/falsch.wav" falsch.wav

# --- zurueck: a card slides back to the hand ------------------------------
# Band-limited noise swelling and fading; a lower band that fades early and a
# higher one that comes late suggest the movement.
$SOX -n "$T/s1.wav" synth 0.22 pinknoise vol 0.5 bandpass 1400 1.2o fade h 0.08 -0 0.14
$SOX -n "$T/s2.wav" synth 0.22 pinknoise vol 0.5 bandpass 3200 1.2o fade h 0.12 -0 0.10 pad 0.06
mix "$T/zurueck.wav" "$T/s1.wav" "$T/s2.wav"
finish "$T/zurueck.wav" zurueck.wav lowpass 7000

# --- zim: a player is out of cards ----------------------------------------
# A quick bright plucked run up the C major chord, topped by a ringing high
# note; no words, so it suits both languages.
pluck 10 0.00 0.35 "$T/z1.wav"   # G5
pluck 15 0.07 0.35 "$T/z2.wav"   # C6
pluck 19 0.14 0.35 "$T/z3.wav"   # E6
pluck 22 0.21 0.60 "$T/z4.wav"   # G6
pluck 27 0.28 0.55 "$T/z5.wav"   # C7
mix "$T/zim.wav" "$T/z1.wav" "$T/z2.wav" "$T/z3.wav" "$T/z4.wav" "$T/z5.wav"
finish "$T/zim.wav" zim.wav pad 0 0.15 reverb 20 50 60

# --- rang: the results of a game ------------------------------------------
# A small brass call: da-da-da-daa, da-daaa on C major.
brass -2 0.00 0.12 "$T/r1.wav"   # G4
brass 3  0.13 0.12 "$T/r2.wav"   # C5
brass 7  0.26 0.12 "$T/r3.wav"   # E5
brass 10 0.39 0.26 "$T/r4.wav"   # G5
brass 7  0.67 0.12 "$T/r5.wav"   # E5
brass 10 0.80 0.50 "$T/r6.wav"   # G5
brass 3  0.80 0.50 "$T/r7.wav"   # C5
brass 7  0.80 0.50 "$T/r8.wav"   # E5
mix "$T/rang.wav" "$T/r1.wav" "$T/r2.wav" "$T/r3.wav" "$T/r4.wav" \
    "$T/r5.wav" "$T/r6.wav" "$T/r7.wav" "$T/r8.wav"
finish "$T/rang.wav" rang.wav pad 0 0.25 reverb 25 50 70

# --- topten: the high-score list ------------------------------------------
# A harp-like sweep up two octaves of F major, landing on an open chord.
i=0; parts=""
for n in -4 0 3 8 12 15 20; do      # F4 A4 C5 F5 A5 C6 F6
    pluck "$n" "$(echo "$i * 0.075" | bc -l)" 0.5 "$T/t$i.wav"
    parts="$parts $T/t$i.wav"; i=$((i + 1))
done
for n in 8 12 15 20; do             # the final chord, ringing
    pluck "$n" 0.60 0.9 "$T/t$i.wav"
    parts="$parts $T/t$i.wav"; i=$((i + 1))
done
# shellcheck disable=SC2086
mix "$T/topten.wav" $parts
finish "$T/topten.wav" topten.wav pad 0 0.2 reverb 30 50 70

# --- Jiberish: the loser of a round is named -------------------------------
# Nonsense syllables, each at its own pitch, run together and sped up a little
# for a cartoon babble that means nothing in any language.
i=0; parts=""
for w in "Blabbel:70" "wabbel:35" "schnuddel:85" "di:60" "dudel:25" "bababa:75"; do
    espeak-ng -v de -s 200 -p "${w#*:}" -w "$T/j$i.wav" "${w%%:*}"
    $SOX "$T/j$i.wav" "$T/jt$i.wav" $TRIM
    parts="$parts $T/jt$i.wav"; i=$((i + 1))
done
# shellcheck disable=SC2086
$SOX $parts "$T/jib.wav"
finish "$T/jib.wav" Jiberish.wav speed 1.2

# --- stich (Quarle): the winner of a round collects the bonus --------------
# A pleased "Stich!" with a two-note chime on top.
espeak-ng -v de -s 150 -p 60 -w "$T/st.wav" "Stich!"
$SOX "$T/st.wav" -r 48000 "$T/st2.wav" $TRIM   # synth works at 48 kHz
len=$(soxi -D "$T/st2.wav")
pluck 15 "$len" 0.40 "$T/sc1.wav"                                  # C6
pluck 22 "$(echo "$len + 0.09" | bc -l)" 0.45 "$T/sc2.wav"         # G6
mix "$T/stich.wav" "$T/st2.wav" "$T/sc1.wav" "$T/sc2.wav"
finish "$T/stich.wav" stich.wav

for f in "$OUT"/*.wav; do
    printf '%-16s %ss\n' "$(basename "$f")" "$(soxi -D "$f")"
done
