#!/usr/bin/env bash
# Two daub binaries side by side: matches per second of one worker for every bot on one and two
# boards, each figure the best of three runs, and the ratio new / old. Keep a copy of the binary
# from before a change (cp build/default/daub /tmp/daub-before) to see what the change did.
#
#   bench/sim-compare.sh OLD [NEW] [MATCHES]    NEW defaults to build/default/daub
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
old=${1:?usage: bench/sim-compare.sh OLD [NEW] [MATCHES]}
new=${2:-build/default/daub}
matches=${3:-100}
for f in "$old" "$new"; do
  [[ -x $f ]] || { echo "sim-compare: $f is not a program" >&2; exit 1; }
done

best() {
  local top=0 r
  for _ in 1 2 3; do
    r=$("$@" | sed -E 's/.*"matchesPerSecond":([0-9.]+).*/\1/')
    top=$(echo "if ($r > $top) $r else $top" | bc -l)
  done
  echo "$top"
}

printf '%-8s %-6s %10s %10s %7s\n' bot rules old new ratio
for bot in perfect human idle monkey; do
  for rules in 1Card 2Card; do
    a=$(best "$old" sim --json --matches "$matches" --bot "$bot" --rules "$rules")
    b=$(best "$new" sim --json --matches "$matches" --bot "$bot" --rules "$rules")
    printf '%-8s %-6s %10.1f %10.1f %6.2fx\n' "$bot" "$rules" "$a" "$b" "$(echo "$b / $a" | bc -l)"
  done
done
