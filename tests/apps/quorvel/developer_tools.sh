#!/bin/sh
# Usage: developer_tools.sh <quorvel binary> absent|present
# The console's cheats, the state dump and the main menu's developer actions are in the developer
# build only: their texts are in the game's binary exactly when it was built with them (texts
# longer than a short string, which the compiler may build from immediates instead of a stored
# literal).
set -u
binary=$1
expect=$2
status=0
for text in "Memento mori. Immortality Off" "Non omnis moriar" "Game save at" "Forges a treaty" \
  "Developer actions" "Load saved match"; do
  if grep -q -a -F "$text" "$binary"; then found=present; else found=absent; fi
  if [ "$found" != "$expect" ]; then
    echo "FAIL: \"$text\" is $found in $binary, expected $expect"
    status=1
  fi
done
exit $status
