#!/usr/bin/env bash
# Build step of the page: every sound of the desktop build (WAV) as Ogg Vorbis, which the
# page's SDL2_mixer decodes itself, and sounds.json listing them for the page to fetch:
# "early" (effects and music, fetched first) and "late" (the caller's clips and the taunts).
#
#   make_web_sounds.sh HOST_ASSETS OUT_DIR
set -euo pipefail

from=${1:?usage: make_web_sounds.sh HOST_ASSETS OUT_DIR}
out=${2:?usage: make_web_sounds.sh HOST_ASSETS OUT_DIR}
command -v sox >/dev/null 2>&1 || {
  echo "make_web_sounds: sox is missing (run scripts/setup)" >&2
  exit 1
}
[[ -d $from/sfx && -d $from/music ]] || {
  echo "make_web_sounds: no sounds in '$from' (build the desktop assets first)" >&2
  exit 1
}

mkdir -p "$out"
# Speech is mono and narrow: the lowest quality keeps it clear at a fifth of the size.
convert() {
  local wav=$1 from=$2 out=$3 rel quality
  rel=${wav#"$from"/}
  rel=${rel%.wav}
  case $rel in
    voice/* | taunt/*) quality=0 ;;
    *) quality=2 ;;
  esac
  mkdir -p "$out/$(dirname "$rel")"
  sox "$wav" -C "$quality" "$out/$rel.ogg.tmp.ogg"
  mv "$out/$rel.ogg.tmp.ogg" "$out/$rel.ogg"
}
export -f convert

mapfile -t wavs < <(cd "$from" && find sfx music voice taunt -name '*.wav' 2>/dev/null | sort)
printf '%s\n' "${wavs[@]/#/$from/}" | xargs -P "$(nproc)" -I{} bash -c 'convert "$1" "$2" "$3"' _ {} "$from" "$out"

# The list, as JSON: two arrays of clip files relative to OUT_DIR.
{
  printf '{"early":['
  first=1
  for w in "${wavs[@]}"; do
    case $w in sfx/* | music/*) ;; *) continue ;; esac
    ((first)) || printf ','
    first=0
    printf '"%s"' "${w%.wav}.ogg"
  done
  printf '],"late":['
  first=1
  for w in "${wavs[@]}"; do
    case $w in sfx/* | music/*) continue ;; esac
    ((first)) || printf ','
    first=0
    printf '"%s"' "${w%.wav}.ogg"
  done
  printf ']}\n'
} >"$out/sounds.json.tmp"
mv "$out/sounds.json.tmp" "$out/sounds.json"
echo "make_web_sounds: ${#wavs[@]} sounds, $(du -sh "$out" | cut -f1) in all" >&2
