#!/usr/bin/env bash
# Build step: the caller's two voices (75 clips each, "B 7" .. "O 75") and the spoken taunts,
# made with espeak-ng, then trimmed and normalised with sox. Without those tools the game runs
# without voices, so this step then only says so and succeeds.
#
#   make_voices.sh OUT_DIR
set -euo pipefail

out=${1:?usage: make_voices.sh OUT_DIR}
stamp="$out/voices.stamp"
mkdir -p "$out"

if ! command -v espeak-ng >/dev/null 2>&1 || ! command -v sox >/dev/null 2>&1; then
  echo "make_voices: espeak-ng or sox is missing; the game will run without the caller's voice" >&2
  : >"$stamp"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# speak VOICE TEXT FILE: one clip, silence trimmed at both ends, peak at -1 dB, 22.05 kHz mono.
speak() {
  local voice=$1 text=$2 file=$3 raw
  raw="$work/$(basename "$file" .wav)-$RANDOM$RANDOM.wav"
  espeak-ng -v "$voice" -s 145 -p 55 -w "$raw" "$text"
  sox "$raw" -r 22050 -c 1 "$file.tmp.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse norm -1
  mv "$file.tmp.wav" "$file"
}
export -f speak
export work

mkdir -p "$out/voice/male" "$out/voice/female" "$out/taunt"
letters=(B I N G O)
jobs=()
for i in $(seq 0 74); do
  n=$((i + 1))
  letter=${letters[$((i / 15))]}
  jobs+=("en-us+m3" "$letter, $n" "$out/voice/male/$i.wav")
  jobs+=("en-us+f3" "$letter, $n" "$out/voice/female/$i.wav")
done

# Taunt 1 previews the male caller and taunt 0 the female one; the rest cheer the player on.
taunts=(
  "en-us+f3|I'll be calling your numbers!"
  "en-us+m3|I'll be calling your numbers!"
  "en-us+f3|Nice!"
  "en-us+f3|Great!"
  "en-us+f3|Quick hands!"
  "en-us+f3|Perfect!"
  "en-us+f3|Amazing!"
  "en-us+f3|Fantastic!"
  "en-us+f3|Brilliant!"
  "en-us+f3|Keep going!"
  "en-us+f3|Well done!"
  "en-us+f3|Incredible! Full house!"
)
for t in "${!taunts[@]}"; do
  jobs+=("${taunts[$t]%%|*}" "${taunts[$t]#*|}" "$out/taunt/$t.wav")
done

printf '%s\0' "${jobs[@]}" | xargs -0 -n 3 -P "${DAUB_VOICE_JOBS:-4}" bash -c 'speak "$0" "$1" "$2"'
: >"$stamp"
