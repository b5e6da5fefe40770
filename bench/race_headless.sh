#!/usr/bin/env bash
# Headless race benchmark: motocity's "Race" scene, all four cars driven by computer drivers (the
# player's car handed over at the start), the whole race from the lights to the finish, timed as
# a whole process next to the open-source kart game SuperTuxKart's headless four-kart profile
# run, runs alternating. Prints both as multiples of real time (simulated seconds per wall
# second, medians).
#
# Environment: BUILD (build folder, default <repo>/build-bench), FRAMES (default 11700 = 195 s
# at 1/60 s: the countdown and three laps), RUNS (default 5), PEER_RUNS (default 5), PEER_TIME
# (peer profile seconds, default 60), NO_PEER=1 to skip the peer.
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$REPO/build-bench}"
FRAMES="${FRAMES:-11700}"
RUNS="${RUNS:-5}"
PEER_RUNS="${PEER_RUNS:-5}"
PEER_TIME="${PEER_TIME:-60}"
FRAME_DT="1/60"
DB=/tmp/bench-race.db
WORK="$(mktemp -d /tmp/motocity-bench.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/bench_common.sh
source "$REPO/bench/bench_common.sh"

if [[ ! -f "$BUILD/build.ninja" ]]; then
    cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$BUILD" -j8 motocity >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log" >&2; exit 1; }
GAME="$BUILD/motocity"
find_peer

# The race: the player's car goes to its computer driver in the first frame; after FRAMES frames
# the finish screen must be up (the run's exit status says the race was run to the end).
cat >"$WORK/race.txt" <<EOF
{"do":"wait","frames":1}
{"do":"call","target":"UiManager","op":"AutoDrive","args":[]}
{"do":"wait","frames":$((FRAMES - 1))}
{"do":"expect","target":"finalMenu","active":true}
EOF
GAME_ARGS=(--headless --scene Race --max-frames $((FRAMES + 10)) --profile "$DB" --seed 1 --script "$WORK/race.txt")
PEER_ARGS=(--no-graphics --profile-time="$PEER_TIME" --numkarts=4)

run_game() {
    rm -f "$DB" "$DB-wal" "$DB-shm" "$DB-journal"
    run_timed motocity "$WORK/game$1" "$GAME" "${GAME_ARGS[@]}"
}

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
game_mult=$(awk -v s="$sim_game" -v w="$game_wall" 'BEGIN{printf "%.1f", s/(w/1e6)}')
echo
echo "Headless four-car race benchmark ($(nproc) cores; medians; wall = whole process, own clock)"
printf "%-44s %5s %10s %9s %10s %9s  %s\n" "program" "runs" "wall s" "sim s" "x realtime" "RSS MB" "exit status x runs"
printf "%-44s %5s %10.3f %9.1f %10s %9.0f  %s\n" "motocity Race, 4 cars, $FRAMES frames" "$RUNS" \
    "$(awk -v w="$game_wall" 'BEGIN{print w/1e6}')" "$sim_game" "$game_mult" \
    "$(awk -v r="$(col motocity 3 | median)" 'BEGIN{print r/1024}')" "$(statuses motocity)"
if [[ -n "$PEER" ]]; then
    peer_wall=$(col peer 2 | median)
    peer_mult=$(awk -v s="$PEER_TIME" -v w="$peer_wall" 'BEGIN{printf "%.1f", s/(w/1e6)}')
    printf "%-44s %5s %10.3f %9.1f %10s %9.0f  %s\n" "SuperTuxKart --no-graphics, 4 karts, ${PEER_TIME} s" "$PEER_RUNS" \
        "$(awk -v w="$peer_wall" 'BEGIN{print w/1e6}')" "$PEER_TIME" "$peer_mult" \
        "$(awk -v r="$(col peer 3 | median)" 'BEGIN{print r/1024}')" "$(statuses peer)"
    echo
    awk -v g="$game_mult" -v p="$peer_mult" 'BEGIN{printf "motocity / peer (whole process): %.2f   (goal: at least 3.00)\n", g/p}'
    peer_loop=$(peer_loop_seconds)
    [[ -n "$peer_loop" && "$peer_loop" != 0 ]] &&
        awk -v s="$PEER_TIME" -v l="$peer_loop" 'BEGIN{printf "peer race loop only: %.3f s wall -> %.1f x realtime\n", l, s/l}'
fi
rm -f "$DB" "$DB-wal" "$DB-shm" "$DB-journal"
