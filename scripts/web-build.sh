#!/usr/bin/env bash
# Builds the browser version into DIR (default build-web/): scripts/web-build.sh [DIR]
# Needs a native build tree for the game's packed resources and its bopli-synth (build/, or
# BOPLI_WEB_NATIVE) and emscripten; the C libraries come from scripts/web-deps.sh (cached).
# The page is DIR/index.html.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-build-web}"
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
native="${BOPLI_WEB_NATIVE:-$root/build}"
# Debian's emscripten runs its JavaScript tools on Debian's node modules (node-acorn), which a
# Node.js from elsewhere does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
mapfile -t prefixes < <("$root/scripts/web-deps.sh")
roots="$(IFS=';'; echo "${prefixes[*]}")"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Each run of em++ starts a Python of its own: the unity build (sources compiled in batches
# of 16) runs it a tenth as often, and parses the heavy headers once per batch.
emcmake cmake -S "$root" -B "$dir" -DBOPLI_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "${launcher[@]}" \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCMAKE_PREFIX_PATH="$roots" -DCMAKE_FIND_ROOT_PATH="$roots" \
  -DBOPLI_WEB_NATIVE="$native" >/dev/null
cmake --build "$dir" -j"${BOPLI_JOBS:-$(nproc)}"
