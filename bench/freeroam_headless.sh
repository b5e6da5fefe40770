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
if [[ ! -f "$BUILD/build.ninja" ]]; then
    cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$BUILD" -j8 motocity bench_freeroam >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log" >&2; exit 1; }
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

run_game() {
    rm -f "$DB" "$DB-wal" "$DB-shm" "$DB-journal"
    run_timed motocity "$WORK/game$1" "$GAME" "${GAME_ARGS[@]}"
}
# --- runs ----------------------------------------------------------------------------------
log "warm-up (not counted)"
run_game w; [[ -n "$PEER" ]] && run_peer w "${PEER_ARGS[@]}"
: >"$WORK/results"
max=$RUNS; [[ -n "$PEER" && $PEER_RUNS -gt $max ]] && max=$PEER_RUNS
for ((i = 1; i <= max; ++i)); do
    ((i <= RUNS)) && run_game "$i"
    [[ -n "$PEER" ]] && ((i <= PEER_RUNS)) && run_peer "$i" "${PEER_ARGS[@]}"
done

sim_game=$(awk -v f="$FRAMES" "BEGIN{printf \"%.3f\", f*$FRAME_DT}")
game_wall=$(col motocity 2 | median)
game_rss=$(col motocity 3 | median)
game_status=$(statuses motocity)
game_mult=$(awk -v s="$sim_game" -v w="$game_wall" 'BEGIN{printf "%.1f", s/(w/1e6)}')

echo
echo "Headless free-roam benchmark ($(nproc) cores; medians; wall = whole process, own clock)"
printf "%-44s %5s %10s %9s %10s %9s  %s\n" "program" "runs" "wall s" "sim s" "x realtime" "RSS MB" "exit status x runs"
printf "%-44s %5s %10.3f %9.1f %10s %9.0f  %s\n" "motocity Freeroam, traffic, $FRAMES frames" "$RUNS" \
    "$(awk -v w="$game_wall" 'BEGIN{print w/1e6}')" "$sim_game" "$game_mult" "$(awk -v r="$game_rss" 'BEGIN{print r/1024}')" "$game_status"
if [[ -n "$PEER" ]]; then
    peer_wall=$(col peer 2 | median)
    peer_rss=$(col peer 3 | median)
    peer_status=$(statuses peer)
    peer_mult=$(awk -v s="$PEER_TIME" -v w="$peer_wall" 'BEGIN{printf "%.1f", s/(w/1e6)}')
    printf "%-44s %5s %10.3f %9.1f %10s %9.0f  %s\n" "SuperTuxKart --no-graphics lighthouse 4 karts" "$PEER_RUNS" \
        "$(awk -v w="$peer_wall" 'BEGIN{print w/1e6}')" "$PEER_TIME" "$peer_mult" "$(awk -v r="$peer_rss" 'BEGIN{print r/1024}')" "$peer_status"
    # The peer's own race-loop time (its profile line), for a loop-only comparison.
    peer_loop=$(peer_loop_seconds)
    echo
    awk -v g="$game_mult" -v p="$peer_mult" 'BEGIN{printf "motocity / peer (whole process): %.2f   (goal: at least 2.00)\n", g/p}'
    [[ -n "$peer_loop" && "$peer_loop" != 0 ]] &&
        awk -v s="$PEER_TIME" -v l="$peer_loop" 'BEGIN{printf "peer race loop only: %.3f s wall -> %.1f x realtime\n", l, s/l}'
fi

# --- per-frame breakdown (same run, timing probes around every frame-loop hook) ---------------
echo
echo "motocity per-frame cost (bench_freeroam, same arguments, after 60 warm-up frames):"
rm -f "$DB" "$DB-wal" "$DB-shm" "$DB-journal"
"$PROBE" "${GAME_ARGS[@]}" >"$WORK/probe.log" 2>/dev/null || true
sed -n 's/^bench: /  /p' "$WORK/probe.log"
loop_ms=$(sed -n 's/^bench: wall_ms_per_frame mean=\([0-9.]*\).*/\1/p' "$WORK/probe.log")
[[ -n "$loop_ms" ]] && awk -v m="$loop_ms" "BEGIN{printf \"motocity frame loop only: %.4f ms per 1/60 s frame -> %.1f x realtime\n\", m, ($FRAME_DT)*1000/m}"
rm -f "$DB" "$DB-wal" "$DB-shm" "$DB-journal"
