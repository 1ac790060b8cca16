#!/usr/bin/env bash
# Audits Wendral's web page with Lighthouse (from the npm registry, installed if missing) in headless
# Chromium, served from 127.0.0.1 as scripts/serve-web.sh serves it, with the mobile and the desktop
# preset; fails if a score is below Performance 95, Accessibility 100, Best Practices 100, SEO 100.
# Each preset runs three times and its middle score per category counts (the timings vary from run to
# run). It prints each preset's scores and the timings behind Performance (Total Blocking Time, Largest
# and First Contentful Paint, Speed Index), each the middle of the runs. Reports go to
# build-web/lighthouse/.
#
# --warn-only-performance (the test command's mode): the Performance scores, timings (the mobile one
# under a simulated four times slower CPU) that shared CI machines make unreliable, are printed with a
# warning instead of failing; Accessibility, Best Practices and SEO still fail. LIGHTHOUSE_STRICT=1
# makes Performance fail again.
set -euo pipefail
cd "$(dirname "$0")/.."

warn_performance=0
for arg in "$@"; do
  case "$arg" in
    --warn-only-performance) warn_performance=1 ;;
    *) echo "usage: scripts/lighthouse.sh [--warn-only-performance]" >&2; exit 2 ;;
  esac
done
[ "${LIGHTHOUSE_STRICT:-0}" = 1 ] && warn_performance=0

scripts/setup.sh chromium
[ -f build-web/site/index.html ] || scripts/build-web.sh
if ! command -v lighthouse >/dev/null; then
  command -v npm >/dev/null || scripts/setup.sh npm
  # Lighthouse 13 needs Node.js 22; 12 runs on the Node.js 18 of Debian 12 and on 20.
  npm install -g lighthouse@12
fi
export CHROME_PATH=/usr/bin/chromium
runs=${LIGHTHOUSE_RUNS:-3}
out=build-web/lighthouse
rm -rf "$out" && mkdir -p "$out"

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 scripts/web_server.py build-web/site "$port" --quiet &
server=$!
trap 'kill "$server"' EXIT
for _ in $(seq 50); do
  /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done

# The timings stretch on a loaded machine: say how loaded it was.
echo "lighthouse: load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs, on $(nproc) cores"
for preset in mobile desktop; do
  args=()
  [ "$preset" = desktop ] && args=(--preset=desktop)
  for run in $(seq "$runs"); do
    lighthouse "http://127.0.0.1:$port/" "${args[@]}" --quiet --output=json --output-path="$out/$preset-$run.json" \
      --only-categories=performance,accessibility,best-practices,seo \
      --chrome-flags="--headless=new --no-sandbox --disable-gpu"
  done
done

/usr/bin/python3 - "$out" "$runs" "$warn_performance" <<'PY'
import json, statistics, sys
out, runs, warn_performance = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
least = {"performance": 95, "accessibility": 100, "best-practices": 100, "seo": 100}
failed = False
warnings = []
for preset in ("mobile", "desktop"):
    reports = [json.load(open("%s/%s-%d.json" % (out, preset, run))) for run in range(1, runs + 1)]
    line = []
    for category, floor in least.items():
        scores = [round(100 * (r["categories"][category]["score"] or 0)) for r in reports]
        score = statistics.median_low(scores)
        line.append("%s %d %s" % (category, score, scores))
        if score < floor:
            if category == "performance" and warn_performance:
                warnings.append("lighthouse: WARNING: %s Performance %d is below %d (not a failure here:"
                                " a timing on a shared machine; LIGHTHOUSE_STRICT=1 fails on it)"
                                % (preset, score, floor))
            else:
                failed = True
            worst = min(reports, key=lambda r: r["categories"][category]["score"] or 0)
            for ref in worst["categories"][category]["auditRefs"]:
                audit = worst["audits"][ref["id"]]
                if ref["weight"] and audit["score"] is not None and audit["score"] < 1:
                    print("  %s %s: %s (%s)" % (preset, category, audit["title"], audit.get("displayValue", audit["score"])))
    print("lighthouse %s: %s" % (preset, ", ".join(line)))
    # The timings behind the Performance score, middle run of each (ms), with every run's figure.
    timings = []
    for audit, name in (("total-blocking-time", "TBT"), ("largest-contentful-paint", "LCP"),
                        ("first-contentful-paint", "FCP"), ("speed-index", "Speed Index")):
        values = [round(r["audits"][audit]["numericValue"] or 0) for r in reports]
        timings.append("%s %d %s" % (name, statistics.median_low(values), values))
    print("lighthouse %s timings (ms): %s" % (preset, ", ".join(timings)))
for warning in warnings:
    print(warning)
if failed:
    sys.exit("lighthouse: below Performance 95, Accessibility 100, Best Practices 100 or SEO 100")
PY
