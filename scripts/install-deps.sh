#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the game.
# Skips what is already present; runs apt as root, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format lld python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  libsqlite3-dev libfmt-dev libcli11-dev libpng-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libmcrypt-dev libcairo2-dev
  fonts-comfortaa fonts-dejavu-core
  redis-server libhiredis-dev libboost1.81-dev haproxy wrk
  xvfb xdotool imagemagick openbox x11-utils
)
# The browser build (./run --web) and its test: emscripten (with Debian's node-acorn), tclsh
# and dpkg-dev for the libraries built from Debian's sources (scripts/web-deps.sh), chromium.
packages+=(emscripten node-acorn tcl dpkg-dev chromium)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
