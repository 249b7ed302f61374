#!/bin/sh
# Prints length, peak and loudness of every sound, and renders each tune through
# the TimGM6mb SoundFont to check it plays for over a minute without clipping.
# We cannot listen in CI, so these numbers are what we look at after a remake.
# Needs sox and fluidsynth.
set -eu
cd "$(dirname "$0")/.."
SF2=/usr/share/sounds/sf2/TimGM6mb.sf2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

# stats FILE: "length peak-dB rms-dB"; peak counts both polarities.
stats() {
    sox "$1" -n stat 2>&1 | awk '
        /^Length/ { l = $3 } /^Maximum amp/ { mx = $3 } /^Minimum amp/ { mn = -$3 }
        /^RMS +amp/ { r = $3 }
        END { if (mn > mx) mx = mn
              p = mx > 0 ? 20 * log(mx) / log(10) : -999
              q = r > 0 ? 20 * log(r) / log(10) : -999
              printf "%7.3f s  peak %6.1f dB  rms %6.1f dB\n", l, p, q }'
}

echo "Sounds:"
for f in assets/sounds/*.wav; do
    printf '  %-16s %s\n' "$(basename "$f")" "$(stats "$f")"
done
echo "Tunes (rendered at FluidSynth gain 1.0):"
for f in assets/*/*.mid; do
    fluidsynth -ni -q -g 1.0 -r 44100 -F "$T/tune.wav" "$SF2" "$f" >/dev/null 2>&1
    printf '  %-16s %s\n' "$(basename "$f")" "$(stats "$T/tune.wav")"
done
