# Shared helpers of the benchmark scripts (sourced): the build, logging, the peer game found or
# installed on demand, timed runs with peak memory, alternating runs, medians and the result
# table. The caller sets REPO, BUILD, WORK (a scratch folder) and DB (the profile file) before
# sourcing; the whole-process runs also want GAME, GAME_ARGS, PEER_ARGS, RUNS and PEER_RUNS.

log() { echo "[bench] $*" >&2; }

# build_bench TARGET... : configures BUILD (RelWithDebInfo) when it has no build yet, then builds
# the targets; the build log is shown only when the build fails.
build_bench() {
    if [[ ! -f "$BUILD/build.ninja" ]]; then
        cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    ninja -C "$BUILD" -j8 "$@" >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log" >&2; exit 1; }
}

# clear_db: removes the benchmark's profile file and its journal files.
clear_db() { rm -f "$DB" "$DB-wal" "$DB-shm" "$DB-journal"; }

now_ns() { date +%s%N; }

# find_peer: sets PEER to the peer game (the open-source kart game SuperTuxKart), installing the
# Debian package when it is missing; empty when NO_PEER=1 or the install fails. The peer is not a
# dependency of the game or of its tests.
find_peer() {
    PEER=""
    [[ "${NO_PEER:-0}" == 1 ]] && return 0
    PEER="$(command -v supertuxkart || true)"
    [[ -z "$PEER" && -x /usr/games/supertuxkart ]] && PEER=/usr/games/supertuxkart
    if [[ -z "$PEER" ]]; then
        log "installing the peer (Debian package supertuxkart)"
        if [[ $(id -u) -eq 0 ]]; then
            DEBIAN_FRONTEND=noninteractive apt-get install -y supertuxkart >"$WORK/apt.log" 2>&1 || true
        elif command -v sudo >/dev/null; then
            sudo DEBIAN_FRONTEND=noninteractive apt-get install -y supertuxkart >"$WORK/apt.log" 2>&1 || true
        fi
        [[ -x /usr/games/supertuxkart ]] && PEER=/usr/games/supertuxkart
        [[ -z "$PEER" ]] && log "peer could not be installed; see $WORK/apt.log; measuring motocity only"
    fi
    # The peer writes its configuration under HOME: keep it in the scratch folder.
    mkdir -p "$WORK/peer-home"
}

# run_timed NAME OUTFILE CMD... : appends "NAME wall_us max_rss_kb status" to $WORK/results
# (wall time by this script's own clock, peak memory from /usr/bin/time -v).
run_timed() {
    local name=$1 out=$2
    shift 2
    local t0 t1 rc=0
    t0=$(now_ns)
    /usr/bin/time -v -o "$out.time" "$@" >"$out.log" 2>&1 || rc=$?
    t1=$(now_ns)
    local rss status
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$out.time")
    status=$(awk -F': ' '/Exit status/ {print $2}' "$out.time")
    grep -q "terminated by signal" "$out.time" && status="signal $(grep -o 'signal [0-9]*' "$out.time" | cut -d' ' -f2)"
    echo "$name $(( (t1 - t0) / 1000 )) ${rss:-0} ${status:-$rc}" >>"$WORK/results"
    log "$name: $(awk -v u=$(( (t1 - t0) / 1000 )) 'BEGIN{printf "%.3f", u/1e6}') s wall, exit ${status:-$rc}"
}

# run_peer TAG ARGS... : one timed peer run with its configuration in the scratch HOME.
run_peer() {
    local tag=$1
    shift
    HOME="$WORK/peer-home" XDG_CONFIG_HOME="$WORK/peer-home/.config" XDG_DATA_HOME="$WORK/peer-home/.local/share" \
        XDG_CACHE_HOME="$WORK/peer-home/.cache" run_timed peer "$WORK/peer$tag" "$PEER" "$@"
}

# run_game TAG: one timed game run ("$GAME" "${GAME_ARGS[@]}") on a fresh profile.
run_game() {
    clear_db
    run_timed motocity "$WORK/game$1" "$GAME" "${GAME_ARGS[@]}"
}

# run_all: a warm-up run of each program (not counted), then RUNS game runs and PEER_RUNS peer
# runs, alternating (A B A B ...), into a fresh $WORK/results.
run_all() {
    log "warm-up (not counted)"
    run_game w
    [[ -n "$PEER" ]] && run_peer w "${PEER_ARGS[@]}"
    : >"$WORK/results"
    local max=$RUNS i
    [[ -n "$PEER" && $PEER_RUNS -gt $max ]] && max=$PEER_RUNS
    for ((i = 1; i <= max; ++i)); do
        ((i <= RUNS)) && run_game "$i"
        [[ -n "$PEER" ]] && ((i <= PEER_RUNS)) && run_peer "$i" "${PEER_ARGS[@]}"
    done
    return 0
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print 0; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
col() { awk -v n="$1" -v c="$2" '$1==n {print $c}' "$WORK/results"; }
# "exit-status xCOUNT" per distinct status of a program's runs.
statuses() { awk -v n="$1" '$1==n {$1=$2=$3=""; print}' "$WORK/results" | sort | uniq -c | awk '{c=$1; $1=""; sub(/^ +/, ""); printf "%s%s x%d", (NR>1?", ":""), $0, c}'; }
# The peer's own race-loop seconds (its profile line), median over its logs.
peer_loop_seconds() { for f in "$WORK"/peer[0-9]*.log; do sed -n 's/.*Number of frames: [0-9]* time \([0-9.]*\).*/\1/p' "$f"; done | median; }

# table_header TITLE: the result table's title line and column heads.
table_header() {
    echo
    echo "$1 ($(nproc) cores; medians; wall = whole process, own clock)"
    printf "%-44s %5s %10s %9s %10s %9s  %s\n" "program" "runs" "wall s" "sim s" "x realtime" "RSS MB" "exit status x runs"
}

# table_row NAME LABEL RUNS SIM_SECONDS: the row of program NAME (median wall time and memory of
# its runs); sets MULT to its multiple of real time (simulated seconds per wall second).
table_row() {
    local wall
    wall=$(col "$1" 2 | median)
    MULT=$(awk -v s="$4" -v w="$wall" 'BEGIN{printf "%.1f", s/(w/1e6)}')
    printf "%-44s %5s %10.3f %9.1f %10s %9.0f  %s\n" "$2" "$3" "$(awk -v w="$wall" 'BEGIN{print w/1e6}')" "$4" "$MULT" \
        "$(awk -v r="$(col "$1" 3 | median)" 'BEGIN{print r/1024}')" "$(statuses "$1")"
}

# peer_comparison GAME_MULT PEER_MULT GOAL: the game-to-peer ratio against its goal, then the
# peer's race-loop-only figure when its logs have one.
peer_comparison() {
    echo
    awk -v g="$1" -v p="$2" -v goal="$3" 'BEGIN{printf "motocity / peer (whole process): %.2f   (goal: at least %s)\n", g/p, goal}'
    local loop
    loop=$(peer_loop_seconds)
    [[ -n "$loop" && "$loop" != 0 ]] &&
        awk -v s="$PEER_TIME" -v l="$loop" 'BEGIN{printf "peer race loop only: %.3f s wall -> %.1f x realtime\n", l, s/l}'
    return 0
}

# results_table TITLE GAME_LABEL PEER_LABEL GOAL: the table of run_all's runs (the game's FRAMES
# frames of FRAME_DT seconds against the peer's PEER_TIME seconds), then the comparison with the
# peer against GOAL when the peer ran.
results_table() {
    local sim_game game_mult
    sim_game=$(awk -v f="$FRAMES" "BEGIN{printf \"%.3f\", f*$FRAME_DT}")
    table_header "$1"
    table_row motocity "$2" "$RUNS" "$sim_game"
    game_mult=$MULT
    if [[ -n "$PEER" ]]; then
        table_row peer "$3" "$PEER_RUNS" "$PEER_TIME"
        peer_comparison "$game_mult" "$MULT" "$4"
    fi
    return 0
}
