#!/bin/sh
# The sanitizer soak: builds the asan preset (AddressSanitizer + UBSan) and
# plays MATCHES autoplay matches of the whole game in SHARDS processes at
# once (each its own seeds), then plays the first game of the first shard
# again and checks that its log hash is the same (the game reads assets/ as
# it runs: leave the asset files alone while a soak runs).
#
#   scripts/soak.sh [MATCHES] [SHARDS] [SEED]     (default 1000 4 1)
#
# Prints, per shard and in total: matches, stalls, error lines not expected,
# sanitizer reports; exits 0 only when all of them are clean.
set -eu
cd "$(dirname "$0")/.."
MATCHES=${1:-1000}
SHARDS=${2:-4}
SEED=${3:-1}
PER_GAME=10
OUT=build-asan/soak
cmake --preset asan >/dev/null
cmake --build --preset asan --target bench_SanitizerSoak >/dev/null
mkdir -p "$OUT"
rm -f "$OUT"/shard-*.out "$OUT"/shard-*.err "$OUT"/again.*

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=0
BIN=build-asan/bench/bench_SanitizerSoak

each=$(( (MATCHES + SHARDS - 1) / SHARDS ))
pids=""
k=0
while [ "$k" -lt "$SHARDS" ]; do
    "$BIN" --matches "$each" --per-game "$PER_GAME" --seed $((SEED + k * 100000)) \
        >"$OUT/shard-$k.out" 2>"$OUT/shard-$k.err" &
    pids="$pids $!"
    k=$((k + 1))
done
status=0
for pid in $pids; do wait "$pid" || status=1; done

# The same seed gives the same game.
"$BIN" --matches "$PER_GAME" --per-game "$PER_GAME" --seed "$SEED" >"$OUT/again.out" 2>"$OUT/again.err" || status=1
first=$(grep '^game 1 ' "$OUT/shard-0.out" | sed 's/.*hash //')
again=$(grep '^game 1 ' "$OUT/again.out" | sed 's/.*hash //')

reports() { grep -c -E 'runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer' "$1" || true; }
field() { grep "^$2" "$1" | sed "s/^$2 *//"; }
total_reports=0
k=0
while [ "$k" -lt "$SHARDS" ]; do
    f="$OUT/shard-$k"
    r=$(reports "$f.err")
    total_reports=$((total_reports + r))
    echo "shard $k: $(field "$f.out" 'matches over'), stalls $(field "$f.out" stalls)," \
         "error lines $(field "$f.out" 'error lines'), sanitizer reports $r, hash $(field "$f.out" 'final state hash')," \
         "wall $(field "$f.out" 'wall time'): $(tail -n 1 "$f.out")"
    k=$((k + 1))
done
r=$(reports "$OUT/again.err")
total_reports=$((total_reports + r))
echo "sanitizer reports: $total_reports"
if [ -n "$first" ] && [ "$first" = "$again" ]; then
    echo "same seed, same game: yes ($first)"
else
    echo "same seed, same game: NO (first run ${first:-none}, again ${again:-none})"
    status=1
fi
[ "$total_reports" -eq 0 ] || status=1
[ "$status" -eq 0 ] && echo "SOAK PASS" || echo "SOAK FAIL (details in $OUT)"
exit "$status"
