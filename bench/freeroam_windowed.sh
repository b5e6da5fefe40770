#!/usr/bin/env bash
# Windowed free-roam benchmark: the "Freeroam" scene in a 1280x720 window under Xvfb (Mesa's
# software rasteriser unless a GPU display is given), bike at full throttle, at each graphics
# level. Prints frame time, draw calls and triangles per frame and the per-phase split, from
# bench_freeroam's timing probes (frame rate uncapped, swap interval off).
#
# Environment: BUILD (default <repo>/build-bench), FRAMES per run (default 300, after 60 warm-up
# frames), RUNS per level (default 3; the run with the median frame time is shown), LEVELS
# (default "0 1 2"), SHOTS=DIR saves a screenshot per level there, RENDER_BENCH=1 also runs
# bench_render (the renderer's synthetic city-block scene) under the same display.
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$REPO/build-bench}"
FRAMES="${FRAMES:-300}"
RUNS="${RUNS:-3}"
LEVELS="${LEVELS:-0 1 2}"
WARMUP=60
DB=/tmp/bench.db
WORK="$(mktemp -d /tmp/motocity-wbench.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/bench_common.sh
source "$REPO/bench/bench_common.sh"

targets=(bench_freeroam)
[[ "${RENDER_BENCH:-0}" == 1 ]] && targets+=(bench_render)
build_bench "${targets[@]}"
PROBE="$BUILD/bench/bench_freeroam"
XVFB=(xvfb-run -a -s "-screen 0 1280x720x24")

# field FILE KEY: value of "KEY=..." on the probe's output lines
field() { sed -n "s/.*[ ]$2=\([0-9.]*\).*/\1/p" "$1" | head -1; }

: >"$WORK/rows"
for level in $LEVELS; do
    for ((run = 1; run <= RUNS; ++run)); do
        shot=""
        [[ -n "${SHOTS:-}" && $run -eq 1 ]] && mkdir -p "$SHOTS" && shot="$(cd "$SHOTS" && pwd)/freeroam-level$level.png"
        {
            echo "{\"do\":\"set\",\"profile\":\"CurrentGraphicsLevel\",\"int\":$level}"
            echo '{"do":"key","key":"Up","down":true}'
            echo "{\"do\":\"wait\",\"frames\":$((WARMUP + FRAMES))}"
            [[ -n "$shot" ]] && echo "{\"do\":\"screenshot\",\"file\":\"$shot\"}" && echo '{"do":"wait","frames":2}'
        } >"$WORK/drive.txt"
        clear_db
        out="$WORK/l$level-r$run.log"
        # vblank_mode=0: Mesa does not wait for the (virtual) vertical blank on swap.
        vblank_mode=0 MC_BENCH_LEVEL=$level MC_BENCH_WARMUP=$WARMUP "${XVFB[@]}" \
            "$PROBE" --scene Freeroam --traffic on --window 1280x720 --max-frames $((WARMUP + FRAMES + 10)) \
            --profile "$DB" --bench --seed 1 --script "$WORK/drive.txt" >"$out" 2>&1 || true
        if ! grep -q "^bench: render draw_calls" "$out"; then
            log "level $level run $run: no GPU renderer output; log:"
            tail -5 "$out" >&2
            continue
        fi
        echo "$level $(field "$out" mean) $run" >>"$WORK/rows"
        log "level $level run $run: $(field "$out" mean) ms per frame"
    done
done
clear_db

echo
echo "Windowed free-roam, 1280x720 under Xvfb, $FRAMES frames per run after $WARMUP warm-up, median of $RUNS runs"
grep -h -m1 "^Render:" "$WORK"/l*-r1.log 2>/dev/null | head -1 | sed "s/^Render: /renderer: /" || true
printf "%-8s %9s %9s %9s %7s %8s %7s %10s %9s %9s %9s %9s\n" level "frame ms" median p95 fps "CPU ms" draws triangles "render ms" "swap ms" "game ms" physics
for level in $LEVELS; do
    pick=$(awk -v l="$level" '$1==l' "$WORK/rows" | sort -k2 -n | awk '{a[NR]=$3} END {if (NR) print a[int((NR+1)/2)]}')
    [[ -z "$pick" ]] && { printf "%-8s (no result)\n" "$level"; continue; }
    f="$WORK/l$level-r$pick.log"
    mean=$(field "$f" mean)
    printf "%-8s %9.2f %9.2f %9.2f %7.1f %8.1f %7.0f %10.0f %9.2f %9.2f %9.3f %9.3f\n" "$level" "$mean" \
        "$(field "$f" median)" "$(field "$f" p95)" "$(awk -v m="$mean" 'BEGIN{print 1000/m}')" \
        "$(field "$f" process)" \
        "$(field "$f" draw_calls)" "$(field "$f" triangles)" \
        "$(sed -n 's/^bench: phase render ms_per_frame=\([0-9.]*\)/\1/p' "$f")" \
        "$(sed -n 's/^bench: phase outside_frame ms_per_frame=\([0-9.]*\)/\1/p' "$f")" \
        "$(sed -n 's/^bench: game_work_ms_per_frame=\([0-9.]*\).*/\1/p' "$f")" \
        "$(sed -n 's/^bench: phase physics ms_per_frame=\([0-9.]*\)/\1/p' "$f")"
done
echo "CPU ms: CPU time of the whole process per frame (every rasteriser thread); render ms: renderer CPU incl. GL calls; swap ms: driver time outside the frame (buffer swap, where"
echo "the software rasteriser finishes the frame); game ms: all frame-loop phases but render."

if [[ "${RENDER_BENCH:-0}" == 1 ]]; then
    echo
    echo "bench_render (synthetic city-block scene):"
    (cd "$WORK" && vblank_mode=0 "${XVFB[@]}" "$BUILD/bench/bench_render" 2>&1 | grep -E "^level|^BM_|driver:") || true
fi
