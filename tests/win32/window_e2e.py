#!/usr/bin/env python3
"""The game's real Win32 window under Wine on an X display: its picture of a named maze against the
Linux tool's render, then keys, a click, Solve, the exit, New, a resize, the style menu, a window too
small, minimize and restore, a screen of 144 and 192 dots per inch, and (on an 8-bit screen) the
palette of the sixteen shades. Run by scripts/test-win32-window.sh, which sets up the display and the
Wine prefix and passes the programs."""
import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest

SQUARE_TEXT = "Use the arrow keys to solve."
HEX_TEXT = "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve."
STATUS_TWIPS, TILT_TWIPS = 285, 252  # the status line as shown (19 pixels) and the tilt bar
CLIENT = (400, 298)  # the client area at start, in pixels
GREEN, RED = (0, 255, 0), (255, 0, 0)
SHADES = {(256 * i // 13,) * 3 for i in range(13)} | {(255, 255, 0), GREEN, RED}
ARGS = None


def wine(*args, **kw):
    return subprocess.run(["wine", *args], capture_output=True, text=True, **kw)


def probe(*args):
    out = wine(ARGS.probe, *args, check=True, timeout=60).stdout
    return out.replace("\r\n", "\n").rstrip("\n")


def tool(*args):
    return subprocess.run([ARGS.tool, *args], check=True, capture_output=True, text=True).stdout


def read_ppm(data):
    """Width, height and the rows of (r, g, b) of a binary PPM (P6, 8 bits)."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    w, h, pos = int(fields[1]), int(fields[2]), pos + 1
    px = data[pos:pos + w * h * 3]
    return w, h, [[tuple(px[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def image(path):
    return read_ppm(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout)


def geometry():
    g = {}
    for line in probe("geometry").split("\n"):
        name, *values = line.split()
        g[name] = [int(v) for v in values]
    return g


def capture():
    """The client area as the screen shows it (width, height, rows)."""
    x, y, w, h = geometry()["client"]
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "shot.png")
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", png], check=True)
        return image(png)


def count(picture, colour):
    return sum(row.count(colour) for row in picture[2])


def wait_for(test, what, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


class Game:
    """wendral.exe started with a named maze."""

    def __init__(self, *args):
        self.process = subprocess.Popen(["wine", ARGS.game, *args], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        # The first program after a change of dots per inch waits while Wine makes its fonts again.
        wait_for(lambda: wine(ARGS.probe, "title", timeout=180).returncode == 0, "the game's window", timeout=180)

    def status(self):
        return probe("status")

    def wait_status(self, text, timeout=30.0):
        wait_for(lambda: self.status() == text, "status %r (now %r)" % (text, self.status()), timeout)

    def click(self, x, y):
        cx, cy = geometry()["client"][:2]
        xdo("mousemove", str(cx + x), str(cy + y), "click", "1")

    def focus(self):
        """Keys to the window: a click on its status line, which leaves the focus on the picture."""
        x, y, w, h = geometry()["Edit"]
        self.click(x + w // 2, y + h // 2)

    def close(self):
        if self.process.poll() is None:
            wine(ARGS.probe, "close")
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def drawing_area(client, ratio=1):
    """The drawing area in pixels (the client area less the tilt bar and the status line) and in twips."""
    twips = (client[0] * 15 - TILT_TWIPS, client[1] * 15 - STATUS_TWIPS)
    return (round(twips[0] / 15), round(twips[1] / 15)), twips


def rooms_for(style, twips):
    return tool("layout", "--style", style, "--area", "%dx%d" % twips).split()[1]


def uniform(rows, k):
    """For each pixel, whether the (2k+1) by (2k+1) pixels around it are of one colour."""
    h, w = len(rows), len(rows[0])
    across = []
    for row in rows:
        breaks = [0]
        for x in range(w - 1):
            breaks.append(breaks[-1] + (row[x] != row[x + 1]))
        across.append([k <= x < w - k and breaks[x + k] == breaks[x - k] for x in range(w)])
    out = [[False] * w for _ in range(h)]
    for y in range(k, h - k):
        for x in range(k, w - k):
            c = rows[y][x]
            out[y][x] = all(across[y + d][x] and rows[y + d][x] == c for d in range(-k, k + 1))
    return out


def compare_with_render(test, picture, style, area, digits, tilt, scale):
    """Everywhere away from face edges the window shows the render's colour (5 by 5 pixels of one colour
    in the render, 3 by 3 in the window: a face edge may lie a pixel apart)."""
    w, h = round(area[0] * scale), round(area[1] * scale)
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "render.png")
        tool("render", "--style", style, "--size", "%dx%d" % area, "--digits", digits, "--tilt", str(tilt),
             "--scale", "%g" % scale, "--png", png)
        rw, rh, want = image(png)
    test.assertGreaterEqual((rw, rh), (w, h))
    want = [row[:w] for row in want[:h]]
    got = [row[:w] for row in picture[2][:h]]
    steady_want, steady_got = uniform(want, 2), uniform(got, 1)
    compared, differ, examples = 0, 0, []
    for y in range(2, h - 2):
        for x in range(2, w - 2):
            if not (steady_want[y][x] and steady_got[y][x]):
                continue
            compared += 1
            if got[y][x] != want[y][x]:
                differ += 1
                if len(examples) < 10:
                    examples.append((x, y, want[y][x], got[y][x]))
    test.assertGreater(compared, w * h // 2)
    test.assertEqual(differ, 0, examples)


class WindowTest(unittest.TestCase):
    DIGITS = "38371842"

    def start(self, style, tilt=45, client=CLIENT, ratio=1):
        area, twips = drawing_area(client)
        rooms = rooms_for(style, twips)
        game = Game("--style", style, "--rooms", rooms, "--digits", self.DIGITS, "--tilt", str(tilt))
        self.addCleanup(game.close)
        game.wait_status(HEX_TEXT if style == "hex" else SQUARE_TEXT)
        self.assertEqual(geometry()["client"][2:], [round(client[0] * ratio), round(client[1] * ratio)])
        return game, area

    @unittest.skipIf(os.environ.get("WENDRAL_TEST_DPI") not in (None, "", "96"), "a screen of 96 dots per inch only")
    def test_named_maze_matches_render_and_plays(self):
        for style in ("square", "hex"):
            with self.subTest(style=style):
                game, area = self.start(style)
                compare_with_render(self, capture(), style, area, self.DIGITS, 45, 1)
                self.assertEqual(probe("title"), "Wendral")
                game.close()

        game, area = self.start("square")
        first = capture()
        # The keys walk from the entrance and draw the trail.
        game.focus()
        walked = None
        for key in ("Right", "Down", "Left", "Up"):  # one of them leaves the entrance
            xdo("key", key)
            try:
                walked = wait_for(lambda: (lambda p: p if count(p, GREEN) > count(first, GREEN) else None)(capture()),
                                  "a trail", timeout=3)
                break
            except AssertionError:
                pass
        self.assertIsNotNone(walked, "no key drew a trail")
        # Solve draws the solution in red; its far end is the exit.
        xdo("key", "ctrl+s")
        solved = wait_for(lambda: (lambda p: p if count(p, RED) > 50 else None)(capture()), "the solution")
        reds = [(x + y, x, y) for y, row in enumerate(solved[2]) for x, c in enumerate(row) if c == RED]
        _, ex, ey = max(reds)
        # Clear takes the trail and the solution away. A click at the exit's end of the solution walks
        # towards it, stopping where the maze branches; clicks there go on until the player walks out.
        xdo("key", "ctrl+c")
        game.wait_status(SQUARE_TEXT)  # the picture drawn again
        cleared = capture()
        self.assertEqual(count(cleared, RED), 0)
        self.assertLess(count(cleared, GREEN), count(walked, GREEN))
        for _ in range(80):
            game.click(ex - 3, ey - 3)
            trail = [0, -1, -2, -3]
            wait_for(lambda: trail.append(count(capture(), GREEN)) or trail[-1] == trail[-2] == trail[-3] == trail[-4],
                     "the walk to end", timeout=60)
            if game.status() == "Congratulations!":
                break
        self.assertGreater(count(capture(), GREEN), count(cleared, GREEN))
        self.assertEqual(game.status(), "Congratulations!")
        # New: another maze.
        before = capture()
        xdo("key", "ctrl+n")
        game.wait_status(SQUARE_TEXT)
        time.sleep(0.5)
        self.assertNotEqual(capture()[2], before[2])
        # A resize gives a new maze in the new size.
        probe("size", "480", "340")
        wait_for(lambda: geometry()["client"][2:] == [480, 340], "the new size")
        game.wait_status(SQUARE_TEXT)
        self.assertEqual(capture()[:2], (480, 340))
        # The style menu's shortcut switches to hexagonal rooms.
        xdo("key", "ctrl+h")
        game.wait_status(HEX_TEXT)
        # Too small, then minimized and restored: the maze comes back.
        probe("size", "300", "50")
        game.wait_status("This window is too small!")
        probe("size", "480", "340")
        game.wait_status(HEX_TEXT)
        shown = capture()
        probe("minimize")
        wait_for(lambda: geometry()["iconic"] == [1], "a minimized window")
        probe("restore")
        wait_for(lambda: geometry()["iconic"] == [0], "a restored window")
        game.wait_status(HEX_TEXT)
        time.sleep(0.5)
        self.assertEqual(capture()[2], shown[2])

    @unittest.skipIf(os.environ.get("WENDRAL_TEST_DPI") in (None, "", "96"), "a screen of more dots per inch only")
    def test_dense_screen_draws_device_pixels(self):
        ratio = int(os.environ["WENDRAL_TEST_DPI"]) / 96
        for style in ("square", "hex"):
            with self.subTest(style=style):
                game, area = self.start(style, ratio=ratio)
                compare_with_render(self, capture(), style, area, self.DIGITS, 45, ratio)
                game.close()

    @unittest.skipUnless(os.environ.get("WENDRAL_TEST_PALETTE"), "an 8-bit screen only")
    def test_palette_display_shows_the_sixteen_shades(self):
        self.assertEqual(probe("caps"), "bits 8 palette 1")
        game, area = self.start("square")
        xdo("key", "ctrl+s")
        picture = wait_for(lambda: (lambda p: p if count(p, RED) > 50 else None)(capture()), "the solution")
        # The game's palette was realized: every shade is in the system palette.
        system = {tuple(int(v) for v in line.split()) for line in probe("palette").split("\n")}
        self.assertLessEqual(SHADES, system)
        # The drawing area shows only the shades (and the white background).
        colours = {c for row in picture[2][2:area[1] - 2] for c in row[2:area[0] - 2]}
        self.assertLessEqual(colours, SHADES | {(255, 255, 255)}, colours - SHADES)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--tool", required=True)
    ARGS, rest = parser.parse_known_args()
    # Wine's server and services start here with no pipe of ours: a server started by a probe would
    # keep the probe's output open, and reading it would never end.
    subprocess.run(["wineserver", "-p"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wine", ARGS.probe, "caps"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300)
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
