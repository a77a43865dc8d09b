#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those that are missing.
# Usage: tools/deps.sh game|test
set -euo pipefail

game_packages=(
  build-essential cmake ninja-build pkg-config git libgcc-12-dev
  libfmt-dev nlohmann-json3-dev libglm-dev libcli11-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libstb-dev fonts-dejavu-core
  libcurl4-openssl-dev libssl-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-apps netpbm python3 clang libclang-rt-14-dev clang-format
  libvorbis-dev
)

packages=("${game_packages[@]}")
if [[ "${1:-game}" == "test" ]]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
