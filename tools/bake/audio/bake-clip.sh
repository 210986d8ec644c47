#!/bin/bash
# bake-clip.sh SOURCE CLIP SOUND_FONT: renders an ABC tune or a SoX recipe into an Ogg clip of standard loudness.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

readonly source=$1 clip=$2 sound_font=$3
readonly rate=44100
readonly loudness_db=-14 # at the loudest moment
readonly ceiling_db=-2   # of any sample: Vorbis overshoots a little
readonly silent_db=-50
readonly largest_offset=0.005
readonly longest_tail_seconds=8

loop_beats=$(sed -n 's/^% loop: \([0-9]*\) beats$/\1/p' "$source")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$source: error: $1" >&2
    exit 1
}

calculate() { awk -v OFMT=%.6f "BEGIN { print ($1) }"; }
holds() { [[ $(calculate "$1") == 1 ]]; }

# SoX, with the same noise every time. It merely warns of clipping, so any complaint counts as a failure.
process() {
    local complaints
    if ! complaints=$(sox -R -V2 "$@" 2>&1) || [[ -n $complaints ]]; then fail "$complaints"; fi
}

# measure FILE [EFFECT...]: sets offset, peak_db and loudest_db. SoX's stats ignores the start unless it is padded.
measure() {
    read -r offset peak_db loudest_db < <(sox "$1" -n "${@:2}" pad 0.5 0.5 stats -w 0.05 2>&1 |
        awk '{ gsub("-inf", "-999") } /^DC offset/ { dc = $3 } /^Pk lev/ { peak = $4 } /^RMS Pk/ { print dc, peak, $4 }')
}

render_tune() {
    local complaints
    complaints=$(abc2midi "$source" -o "$work/tune.mid") || fail "$complaints"
    # The voices of a jingle may end when they like; those of a loop must agree.
    [[ -n $loop_beats ]] || complaints=$(sed '/quarter notes long/d' <<<"$complaints")
    if grep -E '^(Error|Warning)' <<<"$complaints" >&2; then fail "the tune is faulty"; fi
    # Loaded like this, only the instruments that the tune plays are decoded, which takes a tenth of the time.
    echo "load \"$sound_font\" 0" >"$work/commands"
    # A tune names every instrument it plays except the drum kit.
    if grep -Eq '^%%MIDI (channel 10|drumon)' "$source"; then echo "prog 9 0" >>"$work/commands"; fi
    fluidsynth -niq -f "$work/commands" -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 \
        -o synth.lock-memory=0 -o player.reset-synth=0 -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.6 --chorus=0 --gain=0.3 \
        -r $rate -O s32 -F "$work/raw.wav" "$work/tune.mid" >/dev/null
}

# Each line is a layer: SoX effects that begin with `synth`. Layers are made at four times the rate, against aliasing.
render_recipe() {
    local layers=() effects
    while read -ra effects; do
        [[ ${#effects[@]} == 0 || ${effects[0]} == \#* ]] && continue
        layers+=("$work/layer${#layers[@]}.wav")
        process -r $((rate * 4)) -n -r $rate -c 2 -b 32 "${layers[-1]}" "${effects[@]}"
    done < <(cat "$source" && echo)
    case ${#layers[@]} in
    0) fail "the recipe has no layer" ;;
    1) mv "${layers[0]}" "$work/raw.wav" ;;
    *) process -m "${layers[@]}" "$work/raw.wav" ;;
    esac
}

# What rings on after the last bar is laid over the first, where it would be heard if the band played on.
fold_loop() {
    local tempo seconds tail
    tempo=$(sed -n 's|^Q: *1/4=||p' "$source")
    seconds=$(calculate "$loop_beats * 60 / $tempo")
    tail=$(calculate "$(soxi -D "$work/raw.wav") - $seconds")
    holds "$tail > 0 && $tail < $longest_tail_seconds" || fail "the tune is not $loop_beats beats long"
    process "$work/raw.wav" "$work/tail.wav" trim "$seconds"
    process -m -v 1 "$work/raw.wav" -v 1 "$work/tail.wav" "$work/folded.wav" trim 0 "$seconds"
    mv "$work/folded.wav" "$work/raw.wav"
}

check_level() {
    measure "$1"
    holds "$peak_db > $silent_db" || fail "the sound is silent"
    holds "$peak_db < -0.1" || fail "the sound clips"
    holds "$offset < $largest_offset && $offset > -$largest_offset" || fail "the wave is off centre"
}

case $source in
*.abc) render_tune ;;
*) render_recipe ;;
esac

if [[ -n $loop_beats ]]; then
    fold_loop
    ending=()
else
    ending=(reverse silence 1 1s -52d fade t 0.02 reverse)
fi

check_level "$work/raw.wav"
to_ceiling="$ceiling_db - ($peak_db)"
# The ear makes little of deep bass, so it does not count towards loudness.
measure "$work/raw.wav" highpass -1 150
to_loudness="$loudness_db - ($loudest_db)"
gain=$(calculate "$to_loudness < $to_ceiling ? $to_loudness : $to_ceiling")
process "$work/raw.wav" -C 4 "$work/clip.ogg" gain "$gain" "${ending[@]}"
check_level "$work/clip.ogg"

mkdir -p "$(dirname "$clip")"
mv "$work/clip.ogg" "$clip"
