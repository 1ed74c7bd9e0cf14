#!/usr/bin/env bash
# The game as a web page. Installs the Debian packages the web build needs
# (only those missing), builds the libraries from Debian's source packages
# once (cached, see scripts/web-deps.sh), builds the page into
# build-web/site/ and then:
#   bash scripts/web.sh            serves it on http://127.0.0.1:8080/
#   bash scripts/web.sh --build    only builds it
#   bash scripts/web.sh --test     runs the browser test in headless Chromium
# PORT=N and HOST=ADDR change where it is served (HOST=0.0.0.0 lets a phone
# on the same network open it); JOBS=N limits the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-serve}"
case "$mode" in serve|--serve) mode=serve ;; --build) mode=build ;; --test) mode=test ;;
  *) echo "usage: bash scripts/web.sh [--build|--test]" >&2; exit 2 ;; esac
jobs="${JOBS:-$(nproc)}"

packages=()
while read -r pkg; do
  [ -z "$pkg" ] && continue
  # The browser and the virtual display (for the desktop window's figures) only for the test.
  [ "$mode" != test ] && case "$pkg" in chromium|xvfb|xauth) continue ;; esac
  [ "$pkg" = nodejs ] && command -v node >/dev/null && continue
  packages+=("$pkg")
done < scripts/packages-web.txt
bash scripts/install-missing.sh "${packages[@]}"

# Emscripten's optimiser needs Debian's acorn, which a Node from elsewhere does not see.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
GF_WEB_PREFIX=$(JOBS="$jobs" bash scripts/web-deps.sh | tail -1)
export GF_WEB_PREFIX
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
site=build-web/site
for f in index.html index.js index.wasm index.data; do gzip -9 -k -f "$site/$f"; done
echo "Built $site: $(du -ch "$site"/index.{js,wasm,data} | tail -1 | cut -f1) ($(du -ch "$site"/index.{js,wasm,data}.gz | tail -1 | cut -f1) compressed)"

case "$mode" in
  build) ;;
  serve) exec node web/serve.mjs "$site" --port "${PORT:-8080}" --host "${HOST:-127.0.0.1}" ;;
  test)
    exec node web/test/browser-test.mjs "$site" ;;
esac
