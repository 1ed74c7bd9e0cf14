#!/usr/bin/env bash
# Set up, build and start the game: a window when a display is there,
# headless otherwise (or with --headless). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/app/grapple-fiesta "$@"
