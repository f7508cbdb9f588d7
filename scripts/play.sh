#!/usr/bin/env bash
# Builds the game (Release) and starts it. Arguments are passed on to the game, for example
#   scripts/play.sh --level 3
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target lotrix -j"$(nproc)"
exec "$root/build/release/app/lotrix" "$@"
