#!/usr/bin/env bash
# Whole-match throughput of `daub sim`: every bot on one and two boards with one worker, then
# the perfect bot on one board with 1, 2, 4 ... workers up to the machine's cores, to show how it
# scales. Then the in-process benchmark (bench/MatchSimBench), which times the stages apart.
#
#   bench/sim-throughput.sh [MATCHES]      uses build/default (build it first: make)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
daub=build/default/daub
bench=build/default/bench/MatchSimBench
matches=${1:-400}
for f in "$daub" "$bench"; do
  [[ -x $f ]] || { echo "sim-throughput: $f is missing; build first (make)" >&2; exit 1; }
done

rate() { "$daub" sim --json "$@" | sed -E 's/.*"matchesPerSecond":([0-9.]+).*/\1/'; }

echo "== one worker, $matches matches each (matches per second)"
for bot in perfect human idle monkey; do
  for rules in 1Card 2Card; do
    printf '%-8s %-6s %8.1f\n' "$bot" "$rules" "$(rate --matches "$matches" --bot "$bot" --rules "$rules")"
  done
done

echo
echo "== perfect, one board: scaling with --jobs ($((matches * 4)) matches each)"
cores=$(nproc)
base=
for jobs in 1 2 4 8 16 32; do
  ((jobs <= cores)) || break
  r=$(rate --matches $((matches * 4)) --bot perfect --jobs "$jobs")
  base=${base:-$r}
  printf 'jobs %-3d %8.1f matches/s   %5.2fx\n' "$jobs" "$r" "$(echo "$r / $base" | bc -l)"
done

echo
echo "== in process (bench/MatchSimBench)"
"$bench" --benchmark_counters_tabular=true "$@" 2>/dev/null || "$bench" --benchmark_counters_tabular=true
