#!/usr/bin/env bash
# How long a player waits from launching the game to a parking level they can touch: the time
# from exec to the first frame of the level scene after the loading screen ("First frame of
# scene 'Main'" in the log, which carries the wall-clock time of that frame). Measured
# headless (in real time) and in a window on a virtual X display (Xvfb) at 540 x 960, on a warm
# machine: one launch first fills the sound cache and the file caches, then each figure is the
# median of the launches after it. Goal: at most 300 ms either way.
#
#   bench/first_frame.sh [build folder] [launches]   (default build/release, 7; needs xvfb)
set -euo pipefail

build="${1:-build/release}"
launches="${2:-7}"
game="$build/app/lotrix"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 2; }
game="$(cd "$(dirname "$game")" && pwd)/lotrix"

work="$(mktemp -d)"
xvfb=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

display=""
if command -v Xvfb > /dev/null; then
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] && display=":$(head -n1 "$work/display")"
fi
[ -n "$display" ] || echo "Xvfb is missing or did not start: only the headless figure" >&2

# One launch: prints the milliseconds from exec to the level's first frame after loading.
launch() {
    local how="$1" data="$work/data$RANDOM$RANDOM"
    mkdir -p "$data"
    local -a args=(--data-dir "$data" --level 1 --no-debug)
    local -a envs=(SDL_AUDIODRIVER=dummy)
    if [ "$how" = headless ]; then
        args+=(--headless)
        envs+=(SDL_VIDEODRIVER=offscreen)
    else
        args+=(--window 540x960)
        envs+=(DISPLAY="$display")
    fi
    : > "$data/log.txt"
    local start="$EPOCHREALTIME"
    env -u SDL_VIDEODRIVER "${envs[@]}" "$game" "${args[@]}" > "$data/log.txt" 2>&1 &
    game_pid=$!
    # The loading screen itself opens the level scene once before it loads the managers and
    # once after; the second is the level the player can play. Wait for the last one.
    local seen="" deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if [ "$(grep -c "First frame of scene 'Main'" "$data/log.txt")" -ge 2 ]; then
            seen=yes
            break
        fi
        sleep 0.05
    done
    kill "$game_pid" 2> /dev/null || true
    wait "$game_pid" 2> /dev/null || true
    game_pid=""
    if [ -z "$seen" ]; then
        if ! grep -q "First frame of scene 'Main'" "$data/log.txt"; then
            echo "no level frame within 10 s ($how):" >&2
            cat "$data/log.txt" >&2
            return 1
        fi
    fi
    local shown
    shown=$(grep "First frame of scene 'Main'" "$data/log.txt" | tail -n1 |
        sed 's/.*unix time \([0-9.]*\).*/\1/')
    awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }'
}

measure() {
    local how="$1" name="$2"
    launch "$how" > /dev/null  # warm: sounds kept, files cached
    local -a times=()
    for _ in $(seq "$launches"); do
        times+=("$(launch "$how")")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v name="$name" -v n="$launches" '
        { t[NR] = $1 }
        END { printf "%-34s median %4d ms  (fastest %d, slowest %d, %d launches; goal <= 300)\n",
                     name, t[int((NR + 1) / 2)], t[1], t[NR], n }'
}

echo "exec to the first interactive frame of level 1, warm machine, load $(cut -d' ' -f1 /proc/loadavg)"
measure headless "headless (real time)"
if [ -n "$display" ]; then
    measure window "window under Xvfb, 540 x 960"
fi
