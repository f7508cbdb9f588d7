#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need, and only the missing ones,
# so running it again costs nothing. Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
    # toolchain
    build-essential cmake pkg-config git
    # a virtual display for the window tests and the CPU benchmark
    xvfb
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # save files and records
    nlohmann-json3-dev zlib1g-dev
    # window, drawing, text, sprites, audio
    libsdl2-dev libcairo2-dev libpango1.0-dev librsvg2-dev
    # networking; libcrypto (libssl-dev) also signs the store's receipts (HMAC-SHA256)
    libcurl4-openssl-dev libssl-dev
    # reminders on the desktop
    libnotify-dev
    # tests: a loopback HTTP server
    libcpp-httplib-dev
    # fonts: a rounded one for titles, a clear one for body text, symbols for fallback
    fontconfig fonts-comfortaa fonts-noto-core fonts-dejavu-core fonts-noto-color-emoji
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
