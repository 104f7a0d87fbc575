#!/usr/bin/env bash
# Bakes one source into its resources; the build runs it for each source that changed.
#   bake.sh music  KESTREL_BAKE SCORE  OUT.ogg   score -> MIDI -> synthesiser -> even loudness -> Vorbis
#   bake.sh effect KESTREL_BAKE RECIPE OUT.ogg   recipe -> OUT_1.ogg, OUT_2.ogg, OUT_3.ogg (variants)
#   bake.sh speech KESTREL_BAKE LINE   OUT.ogg   line (pinyin voice) -> even loudness -> Vorbis
#   bake.sh atlas  KESTREL_BAKE ATLAS  OUT.png   icon list -> SVG sheet -> PNG, OUT.json beside it
set -euo pipefail
kind=$1 tool=$2 source=$3 output=$4
font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
icons=/usr/share/bootstrap-icons/svg
# Every clip is brought to this RMS level (dBFS), unless its peak would then pass the ceiling:
# Vorbis overshoots sharp peaks by up to about 2 dB, and nothing may clip after decoding.
target_rms=-20
ceiling=-3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$output")"

even_loudness() {  # IN.wav OUT.wav
    local gain
    gain=$(sox "$1" -n stats 2>&1 | awk -v target="$target_rms" -v ceiling="$ceiling" '
        /^RMS lev dB/ { rms = $4 } /^Pk lev dB/ { peak = $4 }
        END { g = target - rms; if (g > ceiling - peak) g = ceiling - peak; printf "%.2f", g }')
    sox "$1" "$2" gain "$gain"
}
encode() { oggenc -Q -q3 -o "$2" "$1"; }

case "$kind" in
music)
    "$tool" score "$source" "$work/score.mid"
    fluidsynth -ni -q -F "$work/raw.wav" -r 44100 "$font" "$work/score.mid" >/dev/null
    # The reverb rings on after the last note; keep it down to -60 dB, no further.
    sox "$work/raw.wav" "$work/trimmed.wav" reverse silence 1 0.05 -60d reverse
    even_loudness "$work/trimmed.wav" "$work/even.wav"
    encode "$work/even.wav" "$output"
    ;;
effect)
    stem=${output%.ogg}
    for variant in 1 2 3; do
        "$tool" synth "$source" "$work/v$variant.wav" "$variant"
        even_loudness "$work/v$variant.wav" "$work/even$variant.wav"
        encode "$work/even$variant.wav" "${stem}_$variant.ogg"
    done
    ;;
speech)
    # '#' lines hold the subtitle and notes; the rest is read aloud. Never the plain cmn voice.
    grep -v '^#' "$source" >"$work/line.txt"
    espeak-ng -v cmn-latn-pinyin -s 150 -w "$work/raw.wav" -f "$work/line.txt"
    even_loudness "$work/raw.wav" "$work/even.wav"
    encode "$work/even.wav" "$output"
    ;;
atlas)
    "$tool" atlas "$source" "$work/atlas.svg" "${output%.png}.json" "$icons"
    rsvg-convert -o "$output" "$work/atlas.svg"
    ;;
*)
    echo "bake.sh: unknown kind '$kind'" >&2
    exit 2
    ;;
esac
