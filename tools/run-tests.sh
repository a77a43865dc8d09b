#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# first in a normal build, then under AddressSanitizer + UndefinedBehaviorSanitizer,
# then runs every fuzz target for a short bounded time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" test
# Formatting first: it takes seconds and a misformatted file fails the run.
"$root/tools/check-format.sh"
jobs="$(nproc)"

run_suite() {
  local name="$1"; shift
  local build="$root/build/$name"
  echo "=== $name build ==="
  cmake -S "$root" -B "$build" -G Ninja -DQUORVEL_WERROR=ON "$@"
  cmake --build "$build" -j "$jobs"
  echo "=== $name tests ==="
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
}

run_suite check -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The README's inner loop over that build, so its commands stay true.
"$root/tools/inner-loop.sh"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_BUILD_BENCH=OFF

# The game as the README's game command builds it (Release), with warnings as errors: the
# optimizer's own warnings show up only there.
echo "=== release game build ==="
cmake -S "$root" -B "$root/build/release-check" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=ON \
  -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF
cmake --build "$root/build/release-check" -j "$jobs" --target quorvel

# Fuzz targets: a separate clang build, each target runs for a bounded time.
fuzz_build="$root/build/fuzz"
echo "=== fuzz build ==="
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_BUILD_DESKTOP=OFF
# Only the fuzz targets and what they link: clang 14's coverage instrumentation cannot
# compile some coroutine code, which no parser needs.
mapfile -t fuzz_targets < <(cmake --build "$fuzz_build" --target help | grep -o '^fuzz_[A-Za-z0-9_]*' | sort -u)
if ((${#fuzz_targets[@]} > 0)); then
  cmake --build "$fuzz_build" -j "$jobs" --target "${fuzz_targets[@]}"
fi
shopt -s nullglob
for target in "$fuzz_build"/fuzz/*/fuzz_*; do
  [[ -x "$target" ]] || continue
  name="$(basename "$target")"
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  [[ -d "$corpus" ]] && cp -r "$corpus"/. "$work"/
  echo "=== $name ==="
  "$target" -max_total_time="${QUORVEL_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
echo "All tests passed."
