#!/usr/bin/env bash
# Fetches the Debian source packages of every library the game links and
# builds them with Emscripten into a prefix for the web build. Both the
# sources and the prefix are cached in a folder named after the packages'
# versions, so a second run (or a run after a clean clone) reuses them.
# The system's apt configuration is left alone: a private source list and
# state folder are used for the deb-src lines.
#
# Prints the prefix's path as its last line.
#   WEB_CACHE=DIR  where the cache lives (default ~/.cache/grapple-fiesta-web)
#   JOBS=N         parallel build jobs (default: every core)
set -euo pipefail

cache_root="${WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grapple-fiesta-web}"
jobs="${JOBS:-$(nproc)}"
# Source package names, in build order.
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image box2d sqlite3 fmtlib spdlog nlohmann-json3 cli11)

log() { echo "web-deps: $*" >&2; }

# --- private apt: deb-src lines for bookworm, own lists and cache ---
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/etc/preferences.d" "$apt_dir/etc/sources.list.d"
cat > "$apt_dir/etc/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/etc/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/etc/sources.list.d"
  -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
  -o "Dir::State=$apt_dir"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::State::status=/var/lib/dpkg/status"
  -o "APT::Sandbox::User=root"
  -o "Debug::NoLocking=1"
)
papt() { apt-get -q "${apt_opts[@]}" "$@"; }
paptc() { apt-cache "${apt_opts[@]}" "$@"; }

# The lists are fetched once; WEB_DEPS_REFRESH=1 fetches them again.
if [ ! -f "$apt_dir/lists.done" ] || [ -n "${WEB_DEPS_REFRESH:-}" ]; then
  log "fetching the deb-src lists (private apt state in $apt_dir)"
  papt update >/dev/null
  touch "$apt_dir/lists.done"
fi

versions=()
for p in "${packages[@]}"; do
  v=$(paptc showsrc "$p" 2>/dev/null | awk '/^Version:/{print $2}' | sort -V | tail -1)
  [ -n "$v" ] || { log "no source package '$p' in the deb-src lists"; exit 1; }
  versions+=("$p=$v")
done
emver=$(emcc --version 2>/dev/null | head -1 | grep -o '[0-9][0-9.]*' | head -1)
key=$(printf '%s\n' "emscripten=$emver" "${versions[@]}" "recipe=2" | sha256sum | cut -c1-16)
work="$cache_root/$key"
src="$work/src"
prefix="$work/prefix"
if [ -f "$prefix/.complete" ]; then
  log "reusing $prefix"
  echo "$prefix"
  exit 0
fi
rm -rf "$prefix" "$work/build"
mkdir -p "$src" "$prefix" "$work/build"
printf '%s\n' "emscripten=$emver" "${versions[@]}" > "$work/versions.txt"

# --- sources ---
for pv in "${versions[@]}"; do
  p=${pv%%=*}
  if [ ! -f "$src/$p.done" ]; then
    log "apt-get source $pv"
    rm -rf "${src:?}/$p"
    mkdir -p "$src/$p"
    (cd "$src/$p" && papt source "$pv" >/dev/null 2>"$src/$p.log") || { cat "$src/$p.log" >&2; exit 1; }
    touch "$src/$p.done"
  fi
done
# The unpacked tree of a source package (the only directory in its folder).
tree() { find "$src/$1" -mindepth 1 -maxdepth 1 -type d | head -1; }

# Emscripten's optimiser needs Debian's acorn, which a Node from elsewhere
# does not see by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# C++ exceptions as WebAssembly exceptions, as the game is built: the two
# kinds of exception code do not link together.
export CFLAGS="-O2"
export CXXFLAGS="-O2 -fwasm-exceptions"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
cm() {  # cm NAME SOURCE_DIR [cmake args]
  local name=$1 dir=$2; shift 2
  log "building $name"
  emcmake cmake -S "$dir" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build/$name.log" 2>&1 \
    && cmake --build "$work/build/$name" -j"$jobs" >>"$work/build/$name.log" 2>&1 \
    && cmake --install "$work/build/$name" >>"$work/build/$name.log" 2>&1 \
    || { tail -40 "$work/build/$name.log" >&2; log "$name failed (log: $work/build/$name.log)"; exit 1; }
}

# zlib: Debian's tarball has no win32/, which its CMake wants; configure works.
log "building zlib"
z=$(tree zlib)
(cd "$z" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" libz.a && emmake make install) \
  >"$work/build/zlib.log" 2>&1 || { tail -40 "$work/build/zlib.log" >&2; exit 1; }

cm libpng "$(tree libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=
# FreeType on the zlib above (left without it, it builds its own copy, which clashes).
cm freetype "$(tree freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cm sdl2 "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cm sdl2_ttf "$(tree libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
cm sdl2_image "$(tree libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cm box2d "$(tree box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cm fmt "$(tree fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
cm spdlog "$(tree spdlog)" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF -Dfmt_DIR="$prefix/lib/cmake/fmt"
cm nlohmann_json "$(tree nlohmann-json3)" -DJSON_BuildTests=OFF
cm cli11 "$(tree cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF

# SQLite: the amalgamation is made with the host compiler, then compiled by emcc.
log "building sqlite3"
s=$(tree sqlite3)
(
  mkdir -p "$work/build/sqlite3" && cd "$work/build/sqlite3"
  [ -f sqlite3.c ] || { "$s/configure" >/dev/null && make sqlite3.c >/dev/null; }
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
) >"$work/build/sqlite3.log" 2>&1 || { tail -40 "$work/build/sqlite3.log" >&2; exit 1; }

touch "$prefix/.complete"
log "libraries ready in $prefix"
echo "$prefix"
