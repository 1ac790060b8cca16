#!/usr/bin/env bash
# Tests Wendral's web page in headless Chromium, driven by Selenium: installs what is missing, builds
# the page (and wendral-maze natively, whose pictures the page must match, if build/ lacks it), serves
# the page on 127.0.0.1 and runs tests/web.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium chromium-driver python3-selenium)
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

scripts/build-web.sh
tool=build/tools/wendral-maze/wendral-maze
if [ ! -x "$tool" ]; then
  scripts/setup.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWENDRAL_WERROR=ON >/dev/null
  cmake --build build -j"$(nproc)" --target wendral-maze
fi
# Debian's Python, which has Debian's Selenium, whatever python3 comes first on the path.
/usr/bin/python3 tests/web/test_web.py build-web/site "$tool"
