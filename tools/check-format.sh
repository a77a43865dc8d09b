#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what the repository's .clang-format makes of it.
# With --fix, formats them in place instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
((${#files[@]} > 0)) || exit 0
if [[ "${1:-}" == "--fix" ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format -i
  exit 0
fi
bad=()
while IFS= read -r f; do bad+=("$f"); done < <(
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 1 sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' _)
if ((${#bad[@]} > 0)); then
  echo "Not formatted with .clang-format (run tools/check-format.sh --fix):"
  printf '  %s\n' "${bad[@]}" | sort
  exit 1
fi
echo "Formatting: ${#files[@]} files match .clang-format."
