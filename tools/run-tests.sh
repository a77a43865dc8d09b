#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: first in the check
# build (the game's own Release flags with warnings as errors, so the optimizer's warnings show up
# there), then the README's inner loop over it, then the developer build's game and its own tests,
# then the suite again under AddressSanitizer + UndefinedBehaviorSanitizer, then every fuzz target
# side by side for a short bounded time.
# Each stage's wall time is printed at the end, also when one fails.
#
# QUORVEL_JOBS sets how many jobs build and test at once (default: every core);
# QUORVEL_FUZZ_SECONDS how long each fuzz target runs (default 60). ccache is used when installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${QUORVEL_JOBS:-$(nproc)}"

stage_names=()
stage_seconds=()
stage_cpu=()
stage=""
stage_start=0
cpu_start=0
# Sets `cpu` to the user + system seconds of every finished child so far (`times` runs in this
# shell: in a subshell it would count only the subshell's own children).
times_file="$(mktemp)"
cpu=0
children_cpu() {
  times >"$times_file"
  cpu="$(tail -n 1 "$times_file" | awk '{ s = 0; for (i = 1; i <= 2; ++i) { split($i, p, /[ms]/); s += p[1] * 60 + p[2] } printf "%d", s }')"
}
begin() {
  end_stage
  stage="$1"
  stage_start=$SECONDS
  children_cpu
  cpu_start=$cpu
  echo "=== $stage ==="
}
end_stage() {
  if [[ -n "$stage" ]]; then
    stage_names+=("$stage")
    stage_seconds+=($((SECONDS - stage_start)))
    children_cpu
    stage_cpu+=($((cpu - cpu_start)))
    stage=""
  fi
}
fuzz_work=""
report() {
  local status=$? failed="$stage"
  [[ -z "$fuzz_work" ]] || rm -rf "$fuzz_work"
  end_stage
  rm -f "$times_file"
  echo "=== time per stage (wall m:ss, CPU minutes) ==="
  local i
  for i in "${!stage_names[@]}"; do
    printf '  %-18s %3d:%02d %6.1f%s\n' "${stage_names[$i]}" $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60)) \
      "$(awk -v s="${stage_cpu[$i]}" 'BEGIN { print s / 60 }')" \
      "$([[ "${stage_names[$i]}" == "$failed" && $status -ne 0 ]] && echo '  (failed)')"
  done
  printf '  %-18s %3d:%02d\n' total $((SECONDS / 60)) $((SECONDS % 60))
}
trap report EXIT

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # What the test suite's precompiled header needs to be cached.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi

begin deps
tools/deps.sh test
# Formatting first: it takes seconds and a misformatted file fails the run.
begin format
tools/check-format.sh

# The presets the README's inner loop uses, so that it finds this build done.
begin "check build"
cmake --preset check "${launcher[@]}"
cmake --build --preset check -j "$jobs"
begin "check tests"
ctest --preset check -j "$jobs"
begin "inner loop"
tools/inner-loop.sh

# The developer build: the game with its console, cheats and diagnostics (their unit tests already
# ran in every build above); only the game is built, and only the tests of that game run.
begin "developer build"
cmake --preset developer "${launcher[@]}"
cmake --build --preset developer -j "$jobs" --target quorvel
begin "developer tests"
ctest --preset developer -j "$jobs"

begin "sanitize build"
cmake --preset sanitize "${launcher[@]}"
cmake --build --preset sanitize -j "$jobs"
begin "sanitize tests"
ctest --preset sanitize -j "$jobs"

# Fuzz targets: a separate clang build of only the fuzz targets and what they link (clang 14's
# coverage instrumentation cannot compile some coroutine code, which no parser needs).
begin "fuzz build"
fuzz_build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_BUILD_DESKTOP=OFF \
  "${launcher[@]}"
mapfile -t fuzz_targets < <(cmake --build "$fuzz_build" --target help | grep -o '^fuzz_[A-Za-z0-9_]*' | sort -u)
if ((${#fuzz_targets[@]} > 0)); then
  cmake --build "$fuzz_build" -j "$jobs" --target "${fuzz_targets[@]}"
fi

# Each target is one process on one core, so they run side by side.
begin "fuzz runs"
fuzz_work="$(mktemp -d)"
names=()
pids=()
shopt -s nullglob
for target in "$fuzz_build"/fuzz/*/fuzz_*; do
  [[ -x "$target" ]] || continue
  name="$(basename "$target")"
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  mkdir "$fuzz_work/$name"
  [[ -d "$corpus" ]] && cp -r "$corpus"/. "$fuzz_work/$name"/
  "$target" -max_total_time="${QUORVEL_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 "$fuzz_work/$name" \
    >"$fuzz_work/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
fuzz_failed=0
for i in "${!names[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  echo "=== ${names[$i]} ==="
  if ((status == 0)); then
    tail -n 3 "$fuzz_work/${names[$i]}.log"
  else
    tail -n 80 "$fuzz_work/${names[$i]}.log"
    echo "${names[$i]} failed with status $status"
    fuzz_failed=1
  fi
done
((fuzz_failed == 0))
end_stage
echo "All tests passed."
