#!/usr/bin/env bash
# Serves Wendral's web page on this machine only (127.0.0.1), building it first if it is missing, as a
# static web host does (types, compression, cache headers: scripts/web_server.py).
# The port is the first argument, 8080 if none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
[ -f build-web/site/index.html ] || scripts/build-web.sh
echo "Wendral: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec /usr/bin/python3 scripts/web_server.py build-web/site "$port" --quiet
