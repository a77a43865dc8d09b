#!/usr/bin/env bash
# Runs the README's inner-loop commands as the README shows them (the first indented block of its
# "Inner loop" section), so that the test command finds out when one goes stale: a command that
# fails, or a test filter that selects no test, fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t commands < <(awk '
  /^### Inner loop/ { inside = 1; next }
  inside && /^    / { sub(/^    /, ""); print; block = 1; next }
  inside && (/^#/ || (block && NF)) { exit }
' README.md)
if ((${#commands[@]} == 0)); then
  echo "README.md shows no inner-loop commands (an indented block under \"### Inner loop\")" >&2
  exit 1
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for command in "${commands[@]}"; do
  echo "+ $command"
  if ! bash -euo pipefail -c "$command" >"$log" 2>&1; then
    cat "$log"
    echo "inner loop: the README's command failed: $command" >&2
    exit 1
  fi
  if grep -q '^\[==========\] Running 0 tests' "$log"; then
    cat "$log"
    echo "inner loop: the README's command selects no test: $command" >&2
    exit 1
  fi
done
echo "Inner loop: the README's ${#commands[@]} commands ran."
