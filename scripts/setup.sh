#!/usr/bin/env bash
# Installs what building Wendral needs on Debian 12, if anything is missing; more Debian packages can
# be named as arguments (the web page's scripts name theirs).
set -euo pipefail

packages=(build-essential cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev libstb-dev
          appstream desktop-file-utils valgrind xvfb xauth
          at-spi2-core dbus gir1.2-atspi-2.0 python3-gi xdotool orca
          debhelper dpkg-dev lintian man-db bash-completion clang-tidy python3 "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
