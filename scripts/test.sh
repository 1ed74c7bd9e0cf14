#!/usr/bin/env bash
# Set up, build and run the whole test suite (no display or sound card needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600 "$@"
