#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config git
          nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libmuparser-dev
          libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-wqy-microhei fontconfig
          # the second compiler and libFuzzer (scripts/fuzz), peak memory of scripts/soak
          clang libclang-rt-14-dev time)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
