#!/usr/bin/env bash
# Headless free-roam benchmark: motocity's "Freeroam" scene with traffic, the bike held at full
# throttle, timed as a whole process next to the open-source kart game SuperTuxKart's headless
# profile mode, runs alternating (A B A B ...). Prints both as multiples of real time (simulated
# seconds per wall second, medians), then the per-frame cost breakdown from bench_freeroam.
#
# Environment: BUILD (build folder, default <repo>/build-bench), FRAMES (default 3600 = 60 s at
# the default 1/60 s frame time), RUNS (motocity runs, default 5), PEER_RUNS (default 5),
# PEER_TIME (peer profile seconds, default 60), NO_PEER=1 to skip the peer.
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$REPO/build-bench}"
FRAMES="${FRAMES:-3600}"
RUNS="${RUNS:-5}"
PEER_RUNS="${PEER_RUNS:-5}"
PEER_TIME="${PEER_TIME:-60}"
FRAME_DT="1/60"
DB=/tmp/bench.db
WORK="$(mktemp -d /tmp/motocity-bench.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/bench_common.sh
source "$REPO/bench/bench_common.sh"

# --- build -------------------------------------------------------------------------------
build_bench motocity bench_freeroam
GAME="$BUILD/motocity"
PROBE="$BUILD/bench/bench_freeroam"

# --- peer (installed on demand; not a dependency of the game or its tests) ---------------
find_peer

# --- the drive: throttle held from the first frame for exactly FRAMES frames ---------------
# The script ends after FRAMES frames (the game then quits with the script's result); the frame
# limit one above it is only a safety net, so a normal run never hits it.
cat >"$WORK/drive.txt" <<EOF
# Hold the throttle and let the city run.
{"do":"key","key":"Up","down":true}
{"do":"wait","frames":$FRAMES}
EOF
GAME_ARGS=(--headless --scene Freeroam --traffic on --max-frames $((FRAMES + 1)) --profile "$DB" --seed 1
           --script "$WORK/drive.txt")
PEER_ARGS=(--no-graphics --profile-time="$PEER_TIME" --numkarts=4 --track=lighthouse)

# --- runs ----------------------------------------------------------------------------------
run_all

# The peer's own race-loop time (its profile line) follows the ratio, for a loop-only comparison.
results_table "Headless free-roam benchmark" "motocity Freeroam, traffic, $FRAMES frames" \
    "SuperTuxKart --no-graphics lighthouse 4 karts" 2.00

# --- per-frame breakdown (same run, timing probes around every frame-loop hook) ---------------
echo
echo "motocity per-frame cost (bench_freeroam, same arguments, after 60 warm-up frames):"
clear_db
"$PROBE" "${GAME_ARGS[@]}" >"$WORK/probe.log" 2>/dev/null || true
sed -n 's/^bench: /  /p' "$WORK/probe.log"
loop_ms=$(sed -n 's/^bench: wall_ms_per_frame mean=\([0-9.]*\).*/\1/p' "$WORK/probe.log")
[[ -n "$loop_ms" ]] && awk -v m="$loop_ms" "BEGIN{printf \"motocity frame loop only: %.4f ms per 1/60 s frame -> %.1f x realtime\n\", m, ($FRAME_DT)*1000/m}"
clear_db
