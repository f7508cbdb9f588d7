#!/usr/bin/env bash
# A game running with no window (headless, in real time) stops when asked the usual way: Ctrl+C
# (INT) or kill (TERM). Its sound output must not swallow the signals into events nobody reads.
# The same run shows the log line the start-up benchmark reads: the level's first frame.
#
#   headless_stops_on_signal.sh GAME
set -euo pipefail
# Job control, so that the game started in the background does not ignore Ctrl+C from the start.
set -m

game="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for signal in TERM INT; do
    data="$work/$signal"
    mkdir -p "$data"
    : > "$data/log.txt"
    # The sound output is the one a player without a window has; "dummy" plays into nothing.
    env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        "$game" --headless --data-dir "$data" --level 1 > "$data/log.txt" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        grep -q "First frame of scene 'Main'" "$data/log.txt" && break
        sleep 0.1
    done
    if ! grep -q "First frame of scene 'Main'" "$data/log.txt"; then
        echo "no level frame was logged within 30 s:" >&2
        cat "$data/log.txt" >&2
        exit 1
    fi
    kill "-$signal" "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        echo "the game was still running 10 s after $signal" >&2
        exit 1
    fi
    wait "$pid" 2> /dev/null || true
    pid=""
    echo "$signal stopped the headless game"
done
