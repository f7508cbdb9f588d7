#!/usr/bin/env bash
# How much CPU an idle game window costs: starts the game in a virtual X display (Xvfb), lets
# the start-up finish, then reads the process's CPU time over ten seconds in which nothing
# happens. An idle window should stay well under 1 % of one core.
#
#   bench/ui_idle_cpu.sh [build folder]      (default build/release; needs the xvfb package)
set -euo pipefail

build="${1:-build/release}"
game="$build/app/lotrix"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }

display=":$((90 + RANDOM % 100))"
data="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT
sleep 1

DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --no-debug > "$data/log.txt" 2>&1 &
game_pid=$!
sleep 5  # start-up and the loading screen

if grep -q "No window" "$data/log.txt"; then
    echo "the game did not open a window:" >&2
    cat "$data/log.txt" >&2
    exit 1
fi

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
ticks_per_second=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 10
after=$(cpu_ticks)
awk -v t=$((after - before)) -v hz="$ticks_per_second" \
    'BEGIN { printf "idle window: %.2f s of CPU in 10 s = %.2f %% of one core\n", t / hz, t / hz * 10 }'
