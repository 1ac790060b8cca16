"""The page's timed maze search against the native one-thread search, side by side: each site given
(a page built with scripts/build-web.sh --test-requests) open in its own headless Chromium, and in
every round, per size, each page's Module.wendral.measureSearch followed at once by
`wendral-maze select --budget 0.25 --threads 1`, so that a busy machine slows both of a pair alike.
Prints the candidates of every pair and the median page-over-native ratio per site and size, with the
load average before and after.

    /usr/bin/python3 scripts/bench-page-search.py WENDRAL_MAZE ROUNDS SITE_DIR [SITE_DIR ...]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_server  # noqa: E402

SIZES = [("square", 0, 8, 5), ("square", 0, 32, 17), ("square", 0, 80, 40),
         ("hex", 1, 15, 7), ("hex", 1, 31, 14), ("hex", 1, 79, 35)]


def native_search(tool, style, columns, rows):
    out = subprocess.run([tool, "select", "--style", style, "--rooms", "%dx%d" % (columns, rows), "--seed", " 45123.45",
                          "--budget", "0.25", "--threads", "1"], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^candidates (\d+)$", out, re.M).group(1))


class Page:
    def __init__(self, site):
        self.server = web_server.make_server(site)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync"):
            options.add_argument(flag)
        self.profile = tempfile.TemporaryDirectory()
        options.add_argument("--user-data-dir=" + self.profile.name)
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(60)
        self.driver.get("http://127.0.0.1:%d/" % self.server.server_address[1])
        # The first maze is chosen and drawn before the page is measured.
        for _ in range(600):
            if self.driver.execute_script("return document.body.dataset.firstPicture"):
                break
            time.sleep(0.05)

    def search(self, hexagonal, columns, rows):
        return int(self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "Module.wendral.measureSearch(arguments[0], arguments[1], arguments[2]).then(function (r) { done(r.candidates); });",
            hexagonal, columns, rows))

    def close(self):
        self.driver.quit()
        self.server.shutdown()
        self.server.server_close()
        self.profile.cleanup()


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    tool, rounds, sites = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    print("load average before: %.1f %.1f %.1f" % os.getloadavg())
    pages = [Page(site) for site in sites]
    try:
        for style, hexagonal, columns, rows in SIZES:
            ratios = [[] for _ in pages]
            pairs = [[] for _ in pages]
            for _ in range(rounds):
                for i, page in enumerate(pages):
                    p = page.search(hexagonal, columns, rows)
                    n = native_search(tool, style, columns, rows)
                    pairs[i].append((p, n))
                    ratios[i].append(p / n)
            for i, site in enumerate(sites):
                print("%-7s %2dx%-2d %-28s median %.2f  pairs %s" % (style, columns, rows, site, statistics.median(ratios[i]),
                                                                   pairs[i]), flush=True)
    finally:
        for page in pages:
            page.close()
    print("load average after: %.1f %.1f %.1f" % os.getloadavg())


if __name__ == "__main__":
    main()
