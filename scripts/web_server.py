"""Serves Wendral's web page as a static web host does: the right types (WebAssembly, the app manifest),
gzip for text and WebAssembly where the browser takes it, and headers that make the browser check for a
new build at every visit (no-cache with Last-Modified; the service worker keeps the page for offline).

Used by scripts/serve-web.sh, scripts/lighthouse.sh and the page's tests:
    python3 scripts/web_server.py SITE_DIR PORT [--quiet]
"""
import email.utils
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}
COMPRESSED = {".html", ".js", ".wasm", ".webmanifest", ".svg"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False
    _gzipped = {}  # path -> (modification time, gzip bytes)

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if self.path.split("?", 1)[0].endswith("/") and os.path.isfile(index):
                path = index
        ext = os.path.splitext(path)[1]
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if ext not in COMPRESSED or not accepts or not os.path.isfile(path):
            return super().send_head()
        mtime = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        cached = self._gzipped.get(path)
        if not cached or cached[0] != mtime:
            with open(path, "rb") as f:
                cached = (mtime, gzip.compress(f.read(), 9, mtime=0))
            self._gzipped[path] = cached
        body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", TYPES[ext])
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(mtime)))
        self.end_headers()
        return _Body(body)


class _Body:
    """The compressed file as the file object send_head returns."""

    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def make_server(site, port=0, quiet=True):
    """A server of SITE on 127.0.0.1 (port 0: any free port); serve it with serve_forever()."""

    class SiteHandler(Handler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

    SiteHandler.quiet = quiet
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), SiteHandler)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: web_server.py SITE_DIR PORT [--quiet]")
    server = make_server(os.path.abspath(sys.argv[1]), int(sys.argv[2]), "--quiet" in sys.argv[3:])
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
