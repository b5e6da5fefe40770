# Shared helpers of the whole-process benchmarks (sourced): logging, the peer game found or
# installed on demand, timed runs with peak memory, and medians. The caller sets WORK (a scratch
# folder) before sourcing.

log() { echo "[bench] $*" >&2; }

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

median() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print 0; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
col() { awk -v n="$1" -v c="$2" '$1==n {print $c}' "$WORK/results"; }
# "exit-status xCOUNT" per distinct status of a program's runs.
statuses() { awk -v n="$1" '$1==n {$1=$2=$3=""; print}' "$WORK/results" | sort | uniq -c | awk '{c=$1; $1=""; sub(/^ +/, ""); printf "%s%s x%d", (NR>1?", ":""), $0, c}'; }
# The peer's own race-loop seconds (its profile line), median over its logs.
peer_loop_seconds() { for f in "$WORK"/peer[0-9]*.log; do sed -n 's/.*Number of frames: [0-9]* time \([0-9.]*\).*/\1/p' "$f"; done | median; }
