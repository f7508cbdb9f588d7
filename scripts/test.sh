#!/usr/bin/env bash
# Builds everything twice and runs every test in both builds, including the checker of the
# shipped levels and the layer check: Debug with AddressSanitizer and UndefinedBehaviorSanitizer
# (build/test), then Release (build/release), where frames are fast enough to show a test that
# counts frames instead of waiting on an event. This is what CI runs. Extra arguments go to ctest;
# LOTRIX_JOBS sets how many compile and test jobs run at once (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs="${LOTRIX_JOBS:-$(nproc)}"

run() {
    local name="$1" build="$2"
    shift 2
    echo "== $name build: $build"
    cmake -S "$root" -B "$build" "$@" >/dev/null
    cmake --build "$build" -j"$jobs"
    echo "== $name tests"
    ctest --test-dir "$build" --output-on-failure -j"$jobs" "${ctest_args[@]}"
}

ctest_args=("$@")
run "Debug + sanitizers" "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DLOTRIX_SANITIZE=ON
run "Release" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DLOTRIX_SANITIZE=OFF
