#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing), then
# configures and builds it in build/. Safe to run again. JOBS=N limits the
# parallel build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

# One package name a line; blank lines are skipped.
mapfile -t packages < <(grep -v '^[[:space:]]*$' scripts/packages.txt)
bash scripts/install-missing.sh "${packages[@]}"

build_type="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}"
