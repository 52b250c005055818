#!/usr/bin/env bash
# Measures the desktop client against an empty SDL window on this machine: start-up to the
# first frame, resident memory, CPU per frame over a whole match in a window. Then runs the
# in-process benchmarks of the game scene (update and draw list per frame, painting, start-up).
#
#   bench/desktop-figures.sh            uses build/default (build it first: make)
#
# Without a display it runs under xvfb-run (a virtual screen rendered by the CPU, so the window
# figures are then a worst case: no GPU takes the drawing off the processor).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=build/default
for f in "$build/daub" "$build/bench/tools/desktop_figures" "$build/bench/tools/bench_empty_window" \
  "$build/bench/GameSceneBench"; do
  [[ -x $f ]] || { echo "desktop-figures: $f is missing; build first (make)" >&2; exit 1; }
done

if [[ -z ${DISPLAY:-} && ${DAUB_FIGURES_UNDER_XVFB:-0} != 1 ]]; then
  command -v xvfb-run >/dev/null || { echo "desktop-figures: no display and no xvfb-run" >&2; exit 1; }
  echo "(no display: running under xvfb-run, CPU rendering)"
  DAUB_FIGURES_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset SDL_VIDEODRIVER
# No sound card is fine: SDL's silent driver plays the same mixing work.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) (busy cores make every figure worse)"
echo "== desktop client against an empty SDL window"
"$build/bench/tools/desktop_figures" "$build/daub" "$build/bench/tools/bench_empty_window"
echo
echo "== game scene in process (median of 5): the game's own CPU per frame is BM_GameSceneFrame"
echo "   (update plus draw list); the rest of the main thread's share above is GL calls and the copy to screen"
"$build/bench/GameSceneBench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E "Benchmark|median|---"
echo "== load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
