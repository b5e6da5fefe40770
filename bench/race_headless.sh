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

build_bench motocity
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

run_all

results_table "Headless four-car race benchmark" "motocity Race, 4 cars, $FRAMES frames" \
    "SuperTuxKart --no-graphics, 4 karts, ${PEER_TIME} s" 3.00
clear_db
