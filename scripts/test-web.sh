#!/usr/bin/env bash
# Tests Wendral's web page in headless Chromium, driven by Selenium: installs what is missing, builds
# the page with the requests of its tests (and wendral-maze natively, whose pictures the page must
# match, if build/ lacks it), serves the page on 127.0.0.1 and runs tests/web; then builds the page as
# shipped again and audits that with Lighthouse (scripts/lighthouse.sh)
# where Lighthouse is installed or the npm registry can be reached, and says so where it cannot. A low
# Performance score (a timing) only warns here (LIGHTHOUSE_STRICT=1 makes it fail); every other one fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh chromium chromium-driver python3-selenium
scripts/build-web.sh --test-requests
tool=build/tools/wendral-maze/wendral-maze
if [ ! -x "$tool" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWENDRAL_WERROR=ON -DWENDRAL_TESTS=ON -DWENDRAL_BENCH=ON >/dev/null
  cmake --build build -j"$(nproc)" --target wendral-maze
fi
# axe-core (npm registry) audits the page's accessibility in the tests, where the registry can be reached.
axe=build-web/axe/node_modules/axe-core/axe.min.js
if [ ! -f "$axe" ]; then
  command -v npm >/dev/null || scripts/setup.sh npm
  npm install --prefix build-web/axe --no-audit --no-fund --silent axe-core@4 ||
    echo "test-web.sh: axe-core could not be installed from the npm registry: the accessibility audit is skipped"
fi
if [ -f "$axe" ]; then export WENDRAL_AXE=$PWD/$axe; fi
# Debian's Python, which has Debian's Selenium, whatever python3 comes first on the path.
/usr/bin/python3 tests/web/test_web.py build-web/site "$tool"
# build-web/site is the page as shipped again from here on.
scripts/build-web.sh

registry=https://registry.npmjs.org/
if command -v npm >/dev/null; then registry=$(npm config get registry); fi
if command -v lighthouse >/dev/null ||
   /usr/bin/python3 -c "import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=10)" "$registry" 2>/dev/null; then
  scripts/lighthouse.sh --warn-only-performance
else
  echo "test-web.sh: the npm registry ($registry) cannot be reached and Lighthouse is not installed:" \
       "the Lighthouse audit is skipped"
fi
