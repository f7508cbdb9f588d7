#!/usr/bin/env bash
# How much CPU a game window costs when little or nothing moves: starts the game in a virtual X
# display (Xvfb) at 540 x 960 for each scene, lets the start-up (and any scripted input) finish,
# then reads the process's CPU time over ten seconds. Goals: an idle window well under 1 % of
# one core; a window where only a small loop animates (a pointing hand, an open exit, the win
# screen) at most 5 %.
#
#   bench/ui_idle_cpu.sh [build folder]      (default build/release; needs the xvfb package)
set -euo pipefail

build="${1:-build/release}"
game="$build/app/lotrix"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 2; }
game="$(cd "$(dirname "$game")" && pwd)/lotrix"
command -v Xvfb > /dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }

work="$(mktemp -d)"
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=":$(head -n1 "$work/display")"

# name | seconds to settle | game arguments
scenes=(
    "loading done, level 1 (tutorial hand)|5|--level 1"
    "level 2 (tutorial hand)|5|--level 2"
    "level 5|5|--level 5"
    "win screen of level 1, 20 s after the win|28|--level 1 --input $root/tests/parking/level1_win.input"
)

measure() {
    local name="$1" settle="$2" args="$3"
    local data="$work/data$RANDOM"
    mkdir -p "$data/parking"
    # shellcheck disable=SC2086
    (cd "$data" && exec env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
        "$game" --window 540x960 --data-dir "$data" --no-debug $args) \
        > "$data/log.txt" 2>&1 &
    game_pid=$!
    sleep "$settle"
    if grep -q "No window" "$data/log.txt"; then
        echo "the game did not open a window:" >&2
        cat "$data/log.txt" >&2
        exit 1
    fi
    local ticks_per_second before after
    ticks_per_second=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    sleep 10
    after=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    kill "$game_pid" 2> /dev/null || true
    wait "$game_pid" 2> /dev/null || true
    game_pid=""
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v name="$name" \
        'BEGIN { printf "%-45s %.2f s of CPU in 10 s = %5.2f %% of one core\n", name, t / hz, t / hz * 10 }'
}

for scene in "${scenes[@]}"; do
    IFS='|' read -r name settle args <<< "$scene"
    measure "$name" "$settle" "$args"
done
