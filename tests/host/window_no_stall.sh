#!/usr/bin/env bash
# The window never waits for input while work is pending: the game is started in a real window
# (its own virtual X display), pinned to one core, with no input at all, again and again; each
# time the parking level must be on screen within the time limit (after one launch that is not
# judged, which makes and keeps the game's sounds). The scene is read from the
# dump the game writes when it is asked to close.
#
#   window_no_stall.sh GAME LAUNCHES SECONDS
set -euo pipefail

game="$1"
launches="${2:-10}"
limit="${3:-1}"
command -v Xvfb > /dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 1; }

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number: the server picks it and writes it to fd 3.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$work/display")"

# One core the test may run on.
core="$(taskset -cp $$ | sed 's/.*: //; s/[,-].*//')"

# One launch first, not judged: the game makes its sounds on the first start after a build
# and keeps them, as a player's second start finds them.
warm="$work/warm"
mkdir -p "$warm"
: > "$warm/log.txt"
env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    "$game" --data-dir "$warm" > "$warm/log.txt" 2>&1 &
pid=$!
for _ in $(seq 600); do
    grep -q "Sounds ready" "$warm/log.txt" && break
    sleep 0.1
done
kill -TERM "$pid" 2> /dev/null || true
wait "$pid" || true

failures=0
for launch in $(seq "$launches"); do
    data="$work/run$launch"
    mkdir -p "$data"
    env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
        taskset -c "$core" "$game" --data-dir "$data" --no-debug --dump-scene "$data/scene.json" \
        > "$data/log.txt" 2>&1 &
    pid=$!
    sleep "$limit"
    kill -TERM "$pid" 2> /dev/null || true
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "launch $launch: the game ended with status $status" >&2
        cat "$data/log.txt" >&2
        failures=$((failures + 1))
    elif grep -q "No window" "$data/log.txt"; then
        echo "launch $launch: the game opened no window" >&2
        cat "$data/log.txt" >&2
        exit 1
    elif ! grep -q '"path": *"[^"]*Car' "$data/scene.json"; then
        echo "launch $launch: no parking level after ${limit} s (still loading)" >&2
        failures=$((failures + 1))
    fi
done
echo "$((launches - failures)) of $launches launches showed the level within ${limit} s on core $core"
[ "$failures" -eq 0 ]
