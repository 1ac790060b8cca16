"""The web page in a real headless browser: the first picture, walking, Solve, Clear, New, both styles,
the tilt bar, resizing, the About box, Exit, named mazes against wendral-maze's own pictures, a bad
address, the page's size and the speed of its maze search; on an emulated phone: taps, swipes, the
page's targets and width, the tilt bar's thumb, a walk under reduced motion, sharing; installing,
offline play, and no long task.

Run by scripts/test-web.sh: python3 tests/web/test_web.py SITE_DIR WENDRAL_MAZE
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import web_server  # noqa: E402  (the page's own server, as scripts/serve-web.sh runs it)

SITE = None
TOOL = None
SQUARE_TEXT = "Use the arrow keys to solve."
HEX_TEXT = "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve."
GREEN, YELLOW, RED = (0, 255, 0), (255, 255, 0), (255, 0, 0)
# Directions of the solution walk: square 0 left, 1 down, 2 right, 3 up; hexagonal 0 up-left,
# 1 down-left, 2 up, 3 down, 4 up-right, 5 down-right. Steps are (row, column) to the wall cell.
SQUARE_STEPS = [(0, -1), (1, 0), (0, 1), (-1, 0)]
HEX_STEPS = [(-1, -2), (1, -2), (-2, 0), (2, 0), (-1, 2), (1, 2)]
SQUARE_KEYS = [Keys.ARROW_LEFT, Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ARROW_UP]
HEX_KEYS = [Keys.HOME, Keys.END, Keys.ARROW_UP, Keys.ARROW_DOWN, Keys.PAGE_UP, Keys.PAGE_DOWN]
STATUS_PX, TILT_PX = 288 / 15, 252 / 15  # the status line's height and the tilt bar's width
TOUCH_TEXT = "Swipe or tap a room to walk."


def tool(*args):
    return subprocess.run([TOOL, *args], check=True, capture_output=True, text=True).stdout


def solution_directions(style, rooms, digits):
    """What a player who knows the way presses, from wendral-maze's grid of the named maze."""
    grid = [line for line in tool("maze", "--style", style, "--rooms", rooms, "--digits", digits).splitlines()
            if re.fullmatch(r"[012]+", line)]
    hexagonal = style == "hex"
    steps = HEX_STEPS if hexagonal else SQUARE_STEPS
    last_row, last_col = len(grid) - 1, len(grid[0]) - 1
    r, c = (2, 3) if hexagonal else (1, 1)
    came_from = None
    directions = []
    while len(directions) < 100000:
        for d, (dr, dc) in enumerate(steps):
            wr, wc = r + dr, c + dc
            if 0 < wr <= last_row and 0 <= wc <= last_col and grid[wr][wc] == "1" and (r + 2 * dr, c + 2 * dc) != came_from:
                break
        else:
            raise AssertionError("no solution path in the grid")
        directions.append(d)
        if r + dr == last_row:
            return directions
        came_from, r, c = (r, c), r + 2 * dr, c + 2 * dc
    raise AssertionError("the solution path does not end")


# Named mazes with client sizes whose drawing area (less the tilt bar and the status line) is close to
# whole pixels: style, client area in CSS pixels, digits, tilt.
NAMED = (("square", (817, 479), "38371842", 40), ("hex", (737, 419), "90210455", 55))


class Browser(unittest.TestCase):
    """One browser for all tests of a class; each test opens the page afresh."""

    FLAGS = ()  # the browser's own, for the screen it shows the page on
    MOBILE = None  # Chromium's mobile emulation (a phone's screen, touch), if any
    SITE_DIR = None  # the site served, if not the one built

    @classmethod
    def setUpClass(cls):
        cls.server = web_server.make_server(cls.SITE_DIR or SITE)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        options = webdriver.ChromeOptions()
        if cls.MOBILE:
            options.add_experimental_option("mobileEmulation", cls.MOBILE)
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync", *cls.FLAGS):
            options.add_argument(flag)
        cls.profile = tempfile.TemporaryDirectory()
        options.add_argument("--user-data-dir=" + cls.profile.name)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.first_pictures = []

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()
        cls.profile.cleanup()

    # ---- helpers ----
    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, fragment="", client=(800, 450)):
        """Opens the page with a client area (canvas, status line and tilt bar) of the given size."""
        self.driver.get("about:blank")
        self.set_client_size(*client)
        self.driver.get(self.base + fragment)
        self.assertEqual(self.client_size(), list(client))
        self.first_pictures.append(float(self.wait_for(lambda: self.js("return document.body.dataset.firstPicture"),
                                                        what="the first picture")))

    def set_client_size(self, width, height):
        """Sizes the browser window so that the page below the menu bar is width by height pixels."""
        for _ in range(3):
            inner = self.js("return [innerWidth, innerHeight]")
            if inner == [width, height + 23]:
                return
            now = self.driver.get_window_size()
            self.driver.set_window_size(now["width"] + width - inner[0], now["height"] + height + 23 - inner[1])
        self.assertEqual(self.js("return [innerWidth, innerHeight]"), [width, height + 23])

    def client_size(self):
        return self.js("var r = document.getElementById('client').getBoundingClientRect();"
                       "return [Math.floor(r.width), Math.floor(r.height)]")

    def wait_for(self, condition, timeout=15, what="condition"):
        end = time.time() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.time() > end:
                self.fail("timed out waiting for " + what)
            time.sleep(0.03)

    def status(self):
        return self.js("return document.getElementById('status').value")

    def pictures(self):
        return int(self.js("return document.body.dataset.pictures || 0"))

    def wait_picture(self, after):
        """Waits until a picture after the `after`-th is finished."""
        self.wait_for(lambda: self.pictures() > after, what="picture %d" % (after + 1))

    def fragment(self):
        return dict(p.split("=", 1) for p in self.js("return location.hash").lstrip("#").split("&"))

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click_menu(self, menu, item):
        self.driver.find_elements(By.CSS_SELECTOR, "#menubar .title")[menu].click()
        self.driver.find_element(By.ID, "menu-%d-%d" % (menu, item)).click()

    def menu_item(self, menu, item):
        return self.driver.find_element(By.ID, "menu-%d-%d" % (menu, item))

    def count(self, rgb):
        """Pixels of the canvas in exactly this colour."""
        return self.js("""
            var c = document.getElementById('canvas'), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            var n = 0;
            for (var i = 0; i < d.length; i += 4) if (d[i] == arguments[0] && d[i+1] == arguments[1] && d[i+2] == arguments[2]) n++;
            return n;""", *rgb)

    def beeps(self):
        return int(self.js("return document.body.dataset.beeps || 0"))

    def opened_picture(self, style, text):
        self.wait_for(lambda: self.status() == text, what="the first picture")
        self.assertEqual(self.pictures(), 1)
        self.assertEqual(self.fragment()["style"], style)

    def open_named(self, style, client, digits, tilt):
        """Opens the named maze that fits the drawing area of a client area; returns that area in CSS pixels
        and the maze's rooms."""
        width, height = round(client[0] - TILT_PX), round(client[1] - STATUS_PX)
        rooms = tool("layout", "--style", style, "--area", "%dx%d" % (width * 15, height * 15)).split()[1]
        self.open("#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt), client=client)
        self.opened_picture(style, HEX_TEXT if style == "hex" else SQUARE_TEXT)
        return (width, height), rooms

    def agrees_with_render(self, style, area, digits, tilt, scale):
        """The canvas against `wendral-maze render --scale` of the same drawing area: everywhere away from face
        edges the page shows the render's colour."""
        width, height = round(area[0] * scale), round(area[1] * scale)
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, "render.png")
            tool("render", "--style", style, "--size", "%dx%d" % area, "--digits", digits, "--tilt", str(tilt),
                 "--scale", str(scale), "--png", png)
            with open(png, "rb") as f:
                data = "data:image/png;base64," + base64.b64encode(f.read()).decode()
        result = self.driver.execute_async_script(COMPARE_SCRIPT, data, width, height)
        self.assertGreater(result["compared"], width * height // 2)
        self.assertEqual(result["differ"], 0, json.dumps(result))

    def canvas_print(self):
        """The canvas's size and a hash of all its pixels."""
        return self.js("""
            var c = document.getElementById('canvas'), d = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.buffer);
            var h = 0;
            for (var i = 0; i < d.length; i++) h = (Math.imul(h, 31) + d[i]) | 0;
            return [c.width, c.height, h];""")

    def settled(self, quiet=0.5):
        """Waits until the canvas has not changed for `quiet` seconds (a walk has ended); returns its print."""
        last, since = self.canvas_print(), time.time()
        end = since + 20
        while time.time() - since < quiet:
            self.assertLess(time.time(), end, "the picture keeps changing")
            time.sleep(0.05)
            now = self.canvas_print()
            if now != last:
                last, since = now, time.time()
        return last

    def audit_accessibility(self):
        """axe-core's violations on the page as it is now: [id, impact, first targets]."""
        axe = os.environ.get("WENDRAL_AXE")
        if not axe:
            self.skipTest("axe-core is not installed (WENDRAL_AXE)")
        with open(axe) as f:
            self.js(f.read())
        return self.driver.execute_async_script("""
            var done = arguments[arguments.length - 1];
            axe.run(document).then(function (r) {
              done(r.violations.map(function (v) {
                return [v.id, v.impact, v.nodes.slice(0, 3).map(function (n) { return n.target.join(' '); })]; }));
            });""")

    def room_centre(self, cell):
        """A room's centre (row and column of the maze grid) in CSS pixels of the client area."""
        return self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "Module.wendral.roomCentre(arguments[0], arguments[1]).then(done);", *cell)

    def client_origin(self):
        return self.js("var r = document.getElementById('client').getBoundingClientRect(); return [r.left, r.top]")


def rooms_along(style, directions):
    """The rooms (grid cells) a walk from the start room passes, the start room first."""
    steps = HEX_STEPS if style == "hex" else SQUARE_STEPS
    r, c = (2, 3) if style == "hex" else (1, 1)
    rooms = [(r, c)]
    for d in directions:
        r, c = r + 2 * steps[d][0], c + 2 * steps[d][1]
        rooms.append((r, c))
    return rooms



class Page(Browser):
    def test_first_picture_completes_and_names_its_maze(self):
        self.open()
        self.opened_picture("square", SQUARE_TEXT)
        name = self.fragment()
        self.assertEqual(set(name), {"style", "rooms", "digits", "tilt"})
        self.assertRegex(name["digits"], r"^\d{8}$")
        self.assertEqual(name["tilt"], "45")
        # The rooms follow the drawing area as the game lays it out.
        area = "%dx%d" % (round(800 * 15 - 252), round(450 * 15 - 288))
        self.assertEqual("rooms " + name["rooms"], tool("layout", "--style", "square", "--area", area).strip())
        self.assertFalse(self.menu_item(0, 1).get_attribute("class").count("disabled"))
        self.assertEqual(self.menu_item(1, 1).find_element(By.CLASS_NAME, "check").get_attribute("textContent"), "\u2713")
        self.assertEqual(self.menu_item(1, 0).find_element(By.CLASS_NAME, "check").get_attribute("textContent"), "")

    def menu_bar(self):
        """The menus on the page: each title with its rows (id, role, caption, shortcut, disabled; "-" for
        a separator)."""
        return self.js("""
            return Array.from(document.querySelectorAll('#menubar .menu')).map(function (m) {
              return [m.querySelector('.title').textContent, Array.from(m.querySelectorAll('.item, .separator')).map(function (r) {
                return r.classList.contains('separator') ? '-' : [r.id, r.getAttribute('role'),
                  r.querySelector('.caption').textContent, r.querySelector('.shortcut').textContent,
                  r.classList.contains('disabled')];
              })];
            });""")

    # The menu bar at the game's start: Solve and Clear wait for a finished picture.
    MENU_BAR = [
        ["Action", [["menu-0-0", "menuitem", "New", "F2", False], ["menu-0-1", "menuitem", "Solve", "Ctrl+S", True],
                    ["menu-0-2", "menuitem", "Clear", "Ctrl+C", True],
                    ["menu-share", "menuitem", "Share maze", "", False], "-",
                    ["menu-0-4", "menuitem", "Exit", "Ctrl+E", False]]],
        ["Style", [["menu-1-0", "menuitemradio", "Hexagonal rooms", "Ctrl+H", False],
                   ["menu-1-1", "menuitemradio", "Square rooms", "Ctrl+Q", False], "-",
                   ["menu-1-3", "menuitemradio", "Standard colours", "", False],
                   ["menu-1-4", "menuitemradio", "High contrast", "", False],
                   ["menu-1-5", "menuitemradio", "Dark colours", "", False]]],
        ["Help", [["menu-2-1", "menuitem", "How to play...", "", False],
                  ["menu-2-0", "menuitem", "About...", "Ctrl+A", False]]]]

    def test_menu_bar_is_the_games_menus_with_the_pages_own_item(self):
        self.open()
        # Which items are enabled follows the drawing; the rows stay.
        rows = lambda bar: [[title, [r if r == "-" else r[:4] for r in items]] for title, items in bar]
        self.assertEqual(rows(self.menu_bar()), rows(self.MENU_BAR))

    def test_menu_bar_shows_before_the_game_starts_and_a_choice_then_waits(self):
        # The game's WebAssembly is held back until the test lets it go: the page shows the whole menu
        # bar meanwhile, and a menu chosen then (hexagonal rooms) is done once the game runs.
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            (function () {
              var held = [], hold = function (real) {
                return function () {
                  var args = arguments;
                  return new Promise(function (go) { held.push(function () { go(real.apply(WebAssembly, args)); }); });
                };
              };
              WebAssembly.instantiateStreaming = hold(WebAssembly.instantiateStreaming);
              WebAssembly.instantiate = hold(WebAssembly.instantiate);
              window.startGame = function () { held.splice(0).forEach(function (go) { go(); }); };
            })();"""})
        try:
            self.driver.get("about:blank")
            self.set_client_size(800, 450)
            self.driver.get(self.base)
            self.assertEqual(self.menu_bar(), self.MENU_BAR)
            self.click_menu(1, 0)  # Hexagonal rooms
            self.assertIsNone(self.js("return document.body.dataset.firstPicture || null"))
            self.assertEqual(self.status(), "")
            self.wait_for(lambda: self.js("startGame(); return document.body.dataset.pictures && /style=hex/.test(location.hash)"),
                          what="a picture of hexagonal rooms")
            self.assertEqual(self.menu_item(1, 0).find_element(By.CLASS_NAME, "check").get_attribute("textContent"), "\u2713")
            self.assertEqual(len(self.menu_bar()), 3)
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})

    def test_walking_backing_out_solve_clear_and_the_exit(self):
        self.open("#style=square&rooms=10x6&digits=38371842&tilt=45")
        self.opened_picture("square", SQUARE_TEXT)
        self.assertEqual(self.fragment()["digits"], "38371842")
        path = solution_directions("square", "10x6", "38371842")
        green = self.count(GREEN)
        self.press(SQUARE_KEYS[path[0]])
        self.wait_for(lambda: self.count(GREEN) > green, what="the green trail")
        self.assertEqual(self.count(YELLOW), 0)
        self.press(SQUARE_KEYS[(path[0] + 2) % 4])  # back out of the room
        self.wait_for(lambda: self.count(YELLOW) > 0, what="the yellow trail")
        self.assertEqual(self.js("return [scrollX, scrollY, document.scrollingElement.scrollTop]"), [0, 0, 0])

        done = self.pictures()
        self.chord(Keys.CONTROL, "c")  # Clear
        self.wait_picture(done)
        self.assertEqual(self.count(YELLOW), 0)

        self.click_menu(0, 1)  # Solve, by mouse
        self.wait_for(lambda: self.count(RED) > 100, what="the red solution")
        self.assertEqual(self.status(), "")
        beeps = self.beeps()
        self.press(SQUARE_KEYS[path[0]])  # no walking while the solution is shown
        time.sleep(0.2)
        self.assertEqual(self.beeps(), beeps)
        self.assertEqual(self.status(), "")

        done = self.pictures()
        self.click_menu(0, 2)  # Clear
        self.wait_picture(done)
        self.assertEqual(self.count(RED), 0)
        self.assertEqual(self.status(), SQUARE_TEXT)
        # Keypad keys walk too: the first step on the keypad, the rest on the arrows.
        keypad = {0: Keys.NUMPAD4, 1: Keys.NUMPAD2, 2: Keys.NUMPAD6, 3: Keys.NUMPAD8}
        self.press(keypad[path[0]], *[SQUARE_KEYS[d] for d in path[1:]])
        self.wait_for(lambda: self.status() == "Congratulations!", what="Congratulations!")
        self.assertEqual(self.beeps(), beeps)
        # The win is shown over the picture, with the ways on; New maze there draws a new one.
        won = self.driver.find_element(By.ID, "won")
        self.wait_for(won.is_displayed, what="the win")
        self.assertEqual(self.driver.find_element(By.ID, "won-text").text, "Congratulations!")
        self.assertTrue(self.driver.find_element(By.ID, "won-share").is_displayed())
        done = self.pictures()
        self.driver.find_element(By.ID, "won-new").click()
        self.wait_picture(done)
        self.assertFalse(won.is_displayed())
        self.assertNotEqual(self.fragment()["digits"], "38371842")

    def test_new_maze_and_both_styles(self):
        self.open()
        self.opened_picture("square", SQUARE_TEXT)
        first = self.fragment()
        done = self.pictures()
        self.press(Keys.F2)  # New (browsers keep Ctrl+N)
        self.wait_picture(done)
        self.wait_for(lambda: self.fragment() != first, what="a new maze's name")
        self.assertEqual(self.fragment()["rooms"], first["rooms"])

        done = self.pictures()
        self.click_menu(1, 0)  # Hexagonal rooms
        self.wait_picture(done)
        self.assertEqual(self.status(), HEX_TEXT)
        self.wait_for(lambda: self.fragment()["style"] == "hex", what="the hexagonal maze's name")
        self.assertEqual(self.menu_item(1, 0).find_element(By.CLASS_NAME, "check").get_attribute("textContent"), "\u2713")
        self.assertEqual(self.menu_item(1, 1).find_element(By.CLASS_NAME, "check").get_attribute("textContent"), "")
        beeps, green = self.beeps(), self.count(GREEN)
        self.press(Keys.ARROW_LEFT)  # a key of the other style beeps
        self.wait_for(lambda: self.beeps() > beeps, what="the beep")
        self.assertEqual(self.count(GREEN), green)
        name = self.fragment()
        path = solution_directions("hex", name["rooms"], name["digits"])
        self.press(HEX_KEYS[path[0]])
        self.wait_for(lambda: self.count(GREEN) > green, what="the hexagonal trail")

        done = self.pictures()
        self.chord(Keys.CONTROL, "q")  # Square rooms
        self.wait_picture(done)
        self.assertEqual(self.status(), SQUARE_TEXT)
        self.assertEqual(self.fragment()["style"], "square")

    def test_tilt_bar_by_mouse_and_by_keys(self):
        self.open("#style=square&rooms=12x7&digits=12345678&tilt=45")
        self.opened_picture("square", SQUARE_TEXT)
        tilt = self.driver.find_element(By.ID, "tilt")
        self.assertEqual(tilt.get_attribute("value"), "45")
        done = self.pictures()
        # The top of the bar is its least value, the steepest tilt: 90 - 30 = 60 degrees.
        ActionChains(self.driver).move_to_element_with_offset(tilt, 0, -tilt.size["height"] // 2 + 2).click().perform()
        self.wait_picture(done)
        value = int(tilt.get_attribute("value"))
        self.assertLessEqual(value, 32)
        self.wait_for(lambda: self.fragment()["tilt"] == str(90 - value), what="the new tilt in the name")
        self.assertEqual(self.fragment()["digits"], "12345678")  # the same maze

        # Keys the game leaves alone (walking is blocked while the solution shows) step the focused bar:
        # Page Down by 5, Down by 1, End to the bottom.
        self.click_menu(0, 1)
        self.wait_for(lambda: self.count(RED) > 0, what="the solution")
        self.js("document.getElementById('tilt').focus()")
        for key, expected in ((Keys.PAGE_DOWN, value + 5), (Keys.ARROW_DOWN, value + 6), (Keys.END, 60)):
            done = self.pictures()
            self.press(key)
            self.wait_picture(done)
            self.assertEqual(int(tilt.get_attribute("value")), expected)
            self.assertEqual(self.fragment()["tilt"], str(90 - expected))
        self.assertEqual(self.js("return [scrollX, scrollY]"), [0, 0])

    def test_resize_is_a_new_maze_and_too_small_says_so(self):
        self.open(client=(640, 400))
        self.opened_picture("square", SQUARE_TEXT)
        rooms = self.fragment()["rooms"]
        done = self.pictures()
        self.set_client_size(900, 520)
        self.wait_picture(done)
        area = "%dx%d" % (900 * 15 - 252, 520 * 15 - 288)
        self.wait_for(lambda: self.fragment()["rooms"] != rooms, what="the new maze's name")
        self.assertEqual("rooms " + self.fragment()["rooms"], tool("layout", "--style", "square", "--area", area).strip())
        canvas = self.driver.find_element(By.ID, "canvas")
        self.assertEqual([canvas.get_attribute("width"), canvas.get_attribute("height")], ["900", "520"])
        tilt = self.driver.find_element(By.ID, "tilt")
        self.assertEqual([tilt.location["x"], tilt.size["height"]], [900 - 17, 520 - 19])

        self.set_client_size(700, 50)
        self.wait_for(lambda: self.status() == "This window is too small!", what="the too-small message")
        done = self.pictures()
        self.set_client_size(700, 400)
        self.wait_picture(done)
        self.assertEqual(self.status(), SQUARE_TEXT)

    def test_named_maze_matches_wendral_maze_render(self):
        for style, client, digits, tilt in NAMED:
            with self.subTest(style=style):
                area, rooms = self.open_named(style, client, digits, tilt)
                self.assertEqual(self.fragment(), {"style": style, "rooms": rooms, "digits": digits, "tilt": str(tilt)})
                self.agrees_with_render(style, area, digits, tilt, 1)

    def test_malformed_address_starts_a_normal_game(self):
        self.driver.get_log("browser")
        self.open("#style=round&rooms=10x6&digits=38371842&tilt=45")
        self.opened_picture("square", SQUARE_TEXT)
        lines = [e["message"] for e in self.driver.get_log("browser") if "ignored" in e["message"]]
        self.assertEqual(len(lines), 1, lines)
        self.assertIn('style=\\"round\\": the style is square or hex', lines[0])
        self.assertNotEqual(self.fragment()["rooms"], "10x6")  # the window's own maze
        # The player sees why, for a few seconds, over the picture.
        self.assertEqual(self.js("return document.getElementById('note').textContent"),
                         'The maze in this link could not be opened (style="round": the style is square or hex); '
                         'here is a new maze.')

    def test_about_box_by_keyboard_and_mouse_then_exit(self):
        self.open()
        self.opened_picture("square", SQUARE_TEXT)
        about = self.driver.find_element(By.ID, "about")
        self.chord(Keys.ALT, "h")  # the Help menu, then its access letter
        self.press("a")
        self.wait_for(lambda: about.get_attribute("open") is not None, what="the About box")
        self.assertEqual(self.driver.find_element(By.ID, "about-title").text, "Wendral")
        self.assertIn("Wendral\n\nCopyright \u00a9", self.js("return document.getElementById('about-text').innerText"))
        green = self.count(GREEN)
        self.press(Keys.ARROW_DOWN)  # modal: no walking behind the box
        self.press(Keys.ENTER)
        self.wait_for(lambda: about.get_attribute("open") is None, what="the box to close")
        time.sleep(0.1)
        self.assertEqual(self.count(GREEN), green)
        self.click_menu(2, 0)
        self.wait_for(lambda: about.get_attribute("open") is not None, what="the About box")
        self.driver.find_element(By.ID, "about-ok").click()
        self.wait_for(lambda: about.get_attribute("open") is None, what="the box to close")

        name = self.fragment()
        self.chord(Keys.CONTROL, "e")  # Exit
        self.wait_for(lambda: self.driver.find_element(By.ID, "ended").is_displayed(), what="the end")
        self.assertFalse(self.driver.find_element(By.ID, "menubar").is_displayed())
        # The end offers this maze again, and a new one.
        self.assertNotIn("#", self.driver.find_element(By.ID, "fresh").get_attribute("href"))
        self.driver.find_element(By.ID, "again").click()
        self.wait_for(lambda: self.js("return document.getElementById('ended').hidden && "
                                      "Number(document.body.dataset.pictures || 0) > 0"), what="the maze again")
        self.assertEqual(self.fragment(), name)

    def test_the_entrance_and_the_exit_are_labelled_until_the_picture_changes(self):
        self.open("#style=square&rooms=10x6&digits=38371842&tilt=45")
        self.opened_picture("square", SQUARE_TEXT)
        marks = lambda: self.js("""return ['start-mark', 'exit-mark'].map(function (id) {
            var e = document.getElementById(id), r = e.getBoundingClientRect(), c = document.getElementById('client').getBoundingClientRect();
            return [e.hidden, e.textContent, r.left + r.width / 2 - c.left, r.bottom - c.top]; });""")
        (start_hidden, start_text, start_x, start_bottom), (exit_hidden, exit_text, exit_x, _) = marks()
        self.assertEqual((start_hidden, exit_hidden), (False, False))
        self.assertEqual((start_text, exit_text), ("Start \u25be", "Exit \u25be"))
        first = self.room_centre((1, 1))
        last = self.room_centre((11, 19))
        self.assertLess(abs(start_x - first[0]), 30)
        self.assertLessEqual(start_bottom, first[1])
        self.assertLess(abs(exit_x - last[0]), 45)  # the exit's label stands at the foot of the near wall
        self.click_menu(0, 1)  # Solve: the picture changes, the labels go
        self.wait_for(lambda: self.count(RED) > 100, what="the red solution")
        self.assertEqual([m[0] for m in marks()], [True, True])

    def test_axe_finds_no_violation_while_playing_and_in_the_about_box(self):
        self.open("#style=square&rooms=10x6&digits=38371842&tilt=45")
        self.opened_picture("square", SQUARE_TEXT)
        self.assertEqual(self.audit_accessibility(), [])
        self.chord(Keys.ALT, "a")  # a menu open
        self.assertEqual(self.audit_accessibility(), [])
        self.press(Keys.ESCAPE)
        self.click_menu(2, 0)  # the About box
        self.wait_for(lambda: self.js("return document.getElementById('about').open"), what="the About box")
        self.assertEqual(self.audit_accessibility(), [])

    def test_the_highlighted_menu_item_is_the_menus_active_descendant(self):
        self.open()
        self.opened_picture("square", SQUARE_TEXT)
        state = lambda: self.js("var l = document.querySelector('.menu.open .items');"
                                "return l && [document.activeElement === l, l.getAttribute('aria-activedescendant')]")
        self.chord(Keys.ALT, "a")
        self.assertEqual(state(), [True, "menu-0-0"])
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(state(), [True, "menu-0-1"])
        self.press(Keys.ESCAPE)
        self.assertIsNone(state())

    def test_a_click_walks_to_the_room_as_the_keys_do(self):
        name = "#style=hex&rooms=9x5&digits=90210455&tilt=50"
        path = solution_directions("hex", "9x5", "90210455")[:6]
        self.open(name)
        self.opened_picture("hex", HEX_TEXT)
        x, y = self.room_centre(rooms_along("hex", path)[-1])
        canvas = self.driver.find_element(By.ID, "canvas")
        # Selenium's offsets count from the element's centre. A walk stops where the maze branches: a
        # click a step, at most, gets there.
        for _ in path:
            ActionChains(self.driver).move_to_element_with_offset(
                canvas, x - canvas.size["width"] / 2, y - canvas.size["height"] / 2).click().perform()
            walked = self.settled()
        self.open(name)
        self.opened_picture("hex", HEX_TEXT)
        self.press(*[HEX_KEYS[d] for d in path])
        self.assertEqual(self.settled(), walked)
        self.assertGreater(self.count(GREEN), 0)

    def emulate_media(self, **features):
        """Emulates the browser's media features (prefers_contrast="more") for the pages opened next."""
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": k.replace("_", "-"), "value": v} for k, v in features.items()]})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})

    def colours_shown(self):
        """The colour set the page wears and the Style menu's checked colour item."""
        checked = [i for i in (3, 4, 5) if self.menu_item(1, i).get_attribute("aria-checked") == "true"]
        return self.js("return document.documentElement.dataset.colours"), checked

    def test_the_browsers_preference_chooses_the_first_colours(self):
        name = "#style=square&rooms=10x6&digits=38371842&tilt=45"
        path = solution_directions("square", "10x6", "38371842")
        # (media features, the set, its item, its trail colour, one of its face greys, the page's background)
        cases = (({"prefers_contrast": "more"}, "high-contrast", 4, (0, 0, 0), (192, 192, 192), "rgb(255, 255, 255)"),
                 ({"prefers_color_scheme": "dark"}, "dark", 5, (0, 230, 255), (45, 45, 45), "rgb(18, 18, 18)"),
                 ({"prefers_contrast": "more", "prefers_color_scheme": "dark"}, "high-contrast", 4, (0, 0, 0),
                  (192, 192, 192), "rgb(255, 255, 255)"))
        for features, colours, item, trail, floor, page in cases:
            with self.subTest(colours=colours, features=features):
                self.emulate_media(**features)
                self.open(name)
                self.opened_picture("square", SQUARE_TEXT)
                self.assertEqual(self.colours_shown(), (colours, [item]))
                self.assertGreater(self.count(floor), 1000)
                self.assertEqual(self.count(GREEN) + self.count((118, 118, 118)), 0, "no standard colour")
                self.press(SQUARE_KEYS[path[0]])
                self.wait_for(lambda: self.count(trail) > 0, what="the trail in the set's colour")
                self.assertEqual(self.js("return getComputedStyle(document.body).backgroundColor"), page)
                self.doCleanups()
        # Without a preference, the standard colours.
        self.open(name)
        self.opened_picture("square", SQUARE_TEXT)
        self.assertEqual(self.colours_shown(), ("standard", [3]))
        self.assertGreater(self.count((118, 118, 118)), 1000)

    def test_the_colours_menu_redraws_the_same_maze_and_dresses_the_page(self):
        self.emulate_media(prefers_color_scheme="dark")
        name = "#style=square&rooms=10x6&digits=38371842&tilt=45"
        path = solution_directions("square", "10x6", "38371842")
        self.open(name)
        self.opened_picture("square", SQUARE_TEXT)
        menubar = lambda: self.js("return getComputedStyle(document.getElementById('menubar')).backgroundColor")
        self.assertEqual(menubar(), "rgb(32, 32, 32)")
        self.press(SQUARE_KEYS[path[0]], SQUARE_KEYS[path[1]])
        self.wait_for(lambda: self.count((0, 230, 255)) > 0, what="the dark set's trail")
        # The dark page passes the accessibility audit (its colour contrast among it), in the About box too.
        if os.environ.get("WENDRAL_AXE"):
            self.assertEqual(self.audit_accessibility(), [])
            self.click_menu(2, 0)
            self.wait_for(lambda: self.driver.find_element(By.ID, "about").is_displayed(), what="the About box")
            self.assertEqual(self.js("return getComputedStyle(document.getElementById('about')).backgroundColor"),
                             "rgb(36, 36, 36)")
            self.assertEqual(self.audit_accessibility(), [])
            self.driver.find_element(By.ID, "about-ok").click()
        # The player's choice wins over the browser's preference: the same maze and trail, redrawn.
        done = self.pictures()
        self.click_menu(1, 3)
        self.wait_picture(done)
        self.assertEqual(self.colours_shown(), ("standard", [3]))
        self.assertEqual(self.fragment()["digits"], "38371842")
        self.assertGreater(self.count(GREEN), 0, "the trail kept")
        self.assertEqual(self.count((0, 230, 255)), 0)
        self.assertEqual(menubar(), "rgb(240, 240, 240)")
        self.assertEqual(self.js("return getComputedStyle(document.body).backgroundColor"), "rgb(255, 255, 255)")
        # High contrast: the trail black and three times as wide as the standard green one was.
        green = self.count(GREEN)
        done = self.pictures()
        self.click_menu(1, 4)
        self.wait_picture(done)
        self.assertEqual(self.colours_shown(), ("high-contrast", [4]))
        self.assertEqual(self.count(GREEN), 0)
        self.assertGreater(self.count((0, 0, 0)), 2 * green)
        # The trail goes on in the chosen colours, and Solve draws in them.
        self.press(SQUARE_KEYS[path[2]])
        self.click_menu(0, 1)
        self.wait_for(lambda: self.count((170, 0, 60)) > 100, what="the high-contrast solution")
        self.assertEqual(self.count(RED), 0)

    def test_a_preference_changed_while_playing_is_followed_until_the_player_chooses(self):
        name = "#style=square&rooms=10x6&digits=38371842&tilt=45"
        path = solution_directions("square", "10x6", "38371842")
        self.open(name)
        self.opened_picture("square", SQUARE_TEXT)
        self.press(SQUARE_KEYS[path[0]])
        self.wait_for(lambda: self.count(GREEN) > 0, what="the trail")
        # The browser turns dark: the same maze and trail, in the dark set.
        done = self.pictures()
        self.emulate_media(prefers_color_scheme="dark")
        self.wait_picture(done)
        self.wait_for(lambda: self.colours_shown() == ("dark", [5]), what="the dark set")
        self.assertEqual(self.fragment()["digits"], "38371842")
        self.wait_for(lambda: self.count((0, 230, 255)) > 0, what="the trail kept, in the dark set's colour")
        # Once the player has chosen, a change of the browser's preference leaves the choice alone.
        done = self.pictures()
        self.click_menu(1, 3)
        self.wait_picture(done)
        trail = self.count(GREEN)
        self.emulate_media(prefers_contrast="more")
        self.press(SQUARE_KEYS[path[1]])
        self.wait_for(lambda: self.count(GREEN) > trail, what="the next step in the chosen colours")
        self.assertEqual(self.colours_shown(), ("standard", [3]))

    def test_page_is_small_and_its_speed_is_reported(self):
        size = sum(os.path.getsize(os.path.join(SITE, f)) for f in ("index.html", "index.js", "index.wasm"))
        self.assertLessEqual(size, 400 * 1024)
        self.open()
        self.opened_picture("square", SQUARE_TEXT)
        # Times are reported, not asserted (a busy machine would make them flaky); docs/performance.md
        # holds the figures measured in a quiet period. The first face of the first picture, in ms
        # after the page load:
        print("first picture after %s ms" % self.first_pictures)
        # The page's maze search against the native one on one thread: five rounds of the page's
        # search followed at once by the native one, so that a busy machine slows both of a pair alike.
        for style, hexagonal, rooms in (("square", 0, (32, 17)), ("hex", 1, (31, 14))):
            pairs = [(self.page_search(hexagonal, *rooms), native_search(style, *rooms)) for _ in range(5)]
            ratios = sorted(page / native for page, native in pairs)
            print("search %s %dx%d, candidates per 0.25 s (page, native one thread): %s; middle ratio %.2f"
                  % (style, *rooms, pairs, ratios[2]))
            self.assertGreater(ratios[2], 0, "the page's search ran")

    def page_search(self, hexagonal, columns, rows):
        return self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "Module.wendral.measureSearch(arguments[0], arguments[1], arguments[2]).then(function (r) { done(r.candidates); });",
            hexagonal, columns, rows)


class DensePage(Browser):
    """The page on a screen of two device pixels per CSS pixel: one more browser, for these tests only."""

    FLAGS = ("--force-device-scale-factor=2",)

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def canvas(self):
        """The canvas's picture in pixels, its box in CSS pixels and, from the browser, in device pixels."""
        return self.driver.execute_async_script("""
            var done = arguments[arguments.length - 1], c = document.getElementById('canvas');
            new ResizeObserver(function (entries, observer) {
              observer.disconnect();
              var box = entries[0].devicePixelContentBoxSize[0], css = c.getBoundingClientRect();
              done({picture: [c.width, c.height], css: [css.width, css.height], device: [box.inlineSize, box.blockSize]});
            }).observe(c);""")

    def set_ratio(self, ratio, client=None):
        """Shows the page at another ratio (and, like a zoom, another client size in CSS pixels)."""
        width, height = client or self.client_size()
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height + 23, "deviceScaleFactor": ratio, "mobile": False})
        self.wait_for(lambda: self.js("return devicePixelRatio") == ratio, what="the new ratio")
        if client is None:
            # Headless Chromium's emulated ratio raises no event in the page; a screen or zoom of its own
            # does (the resolution query, the resize). Stand in for it:
            self.js("dispatchEvent(new Event('resize'))")

    def test_same_rooms_as_at_one_pixel_in_twice_the_pixels(self):
        self.open()
        self.opened_picture("square", SQUARE_TEXT)
        self.assertEqual(self.js("return devicePixelRatio"), 2)
        # The rooms follow the drawing area in CSS pixels, as at a ratio of 1.
        area = "%dx%d" % (round(800 * 15 - 252), round(450 * 15 - 288))
        self.assertEqual("rooms " + self.fragment()["rooms"], tool("layout", "--style", "square", "--area", area).strip())
        # Each pixel of the picture is one pixel of the screen.
        self.assertEqual(self.canvas(), {"picture": [1600, 900], "css": [800, 450], "device": [1600, 900]})

    def test_named_maze_matches_render_at_scale_2_and_is_no_doubled_picture(self):
        for style, client, digits, tilt in NAMED:
            with self.subTest(style=style):
                area, _ = self.open_named(style, client, digits, tilt)
                self.agrees_with_render(style, area, digits, tilt, 2)
                # A ratio-1 picture blown up is all 2 x 2 blocks of one colour; this one steps by single
                # pixels along every slanted edge.
                mixed = self.js("""
                    var w = arguments[0], h = arguments[1], d = document.getElementById('canvas').getContext('2d').getImageData(0, 0, w, h).data;
                    function px(x, y) { var i = (y * w + x) * 4; return (d[i] << 16) | (d[i + 1] << 8) | d[i + 2]; }
                    var n = 0;
                    for (var y = 0; y + 1 < h; y += 2) for (var x = 0; x + 1 < w; x += 2) {
                      var c = px(x, y);
                      if (px(x + 1, y) !== c || px(x, y + 1) !== c || px(x + 1, y + 1) !== c) n++;
                    }
                    return n;""", area[0] * 2, area[1] * 2)
                self.assertGreater(mixed, 1000)

    def test_a_new_ratio_or_a_zoom_draws_the_same_maze_again(self):
        style, client, digits, tilt = NAMED[0]
        area, _ = self.open_named(style, client, digits, tilt)
        name = self.fragment()

        # Another screen: the same client area at 1.5 device pixels per CSS pixel. The canvas's height
        # (479 x 1.5 = 718.5) is what the browser gives its box, whose edges it puts on whole pixels.
        done = self.pictures()
        self.set_ratio(1.5)
        self.wait_picture(done)
        self.assertEqual(self.fragment(), name)
        self.assertEqual(self.canvas()["picture"], [1226, 718])
        self.agrees_with_render(style, area, digits, tilt, 1.5)

        # A zoom to 300 %, where the client area in CSS pixels shrinks with it: still the same maze,
        # fitted to the smaller area, with the trail walked so far.
        self.press(SQUARE_KEYS[solution_directions(style, name["rooms"], digits)[0]])
        self.wait_for(lambda: self.count(GREEN) > 0, what="the green trail")
        done = self.pictures()
        self.set_ratio(3, client=(545, 319))
        self.wait_picture(done)
        self.assertEqual(self.client_size(), [545, 319])
        self.assertEqual(self.fragment(), name)
        self.assertEqual(self.canvas()["picture"], [1635, 957])
        self.assertEqual(self.status(), SQUARE_TEXT)
        self.assertGreater(self.count(GREEN), 0)


PHONE_UA = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile "
            "Safari/537.36")


class Phone(Browser):
    """The page on an emulated phone: a touch screen of 390 by 844 CSS pixels at 3 device pixels each."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": PHONE_UA})
        cls.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def show(self, width, height):
        """Turns or swaps the phone: a screen of width by height CSS pixels."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                  "angle": 0 if height > width else 90}})

    def open_phone(self, fragment="", size=(390, 844)):
        self.driver.get("about:blank")
        self.show(*size)
        self.driver.get(self.base + fragment)
        self.wait_for(lambda: self.pictures() > 0, what="the first picture")

    def touch(self, kind, *points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})

    def on_page(self, x, y):
        left, top = self.client_origin()
        return x + left, y + top

    def tap(self, x, y):
        """A tap at a point of the client area (CSS pixels)."""
        p = self.on_page(x, y)
        self.touch("touchStart", p)
        self.touch("touchEnd")

    def tap_element(self, element_id):
        r = self.js("var r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [r.left + r.width / 2, r.top + r.height / 2]", element_id)
        self.touch("touchStart", r)
        self.touch("touchEnd")

    def swipe(self, x, y, dx, dy, hold=0.0):
        """A swipe from a point of the client area by (dx, dy) CSS pixels; the finger stays down `hold`
        seconds after it."""
        x, y = self.on_page(x, y)
        self.touch("touchStart", (x, y))
        self.touch("touchMove", (x + dx / 4, y + dy / 4))  # not yet a swipe
        self.touch("touchMove", (x + dx, y + dy))
        time.sleep(hold)
        self.touch("touchEnd")

    def towards(self, room, neighbour, length=40):
        """The swipe from a room towards a neighbour's centre on the screen, `length` pixels long."""
        (x0, y0), (x1, y1) = self.room_centre(room), self.room_centre(neighbour)
        scale = length / ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
        return x0, y0, (x1 - x0) * scale, (y1 - y0) * scale

    MAZES = (("square", "6x8", "38371842", 45), ("hex", "5x6", "90210455", 40))

    def test_the_status_line_says_how_to_walk_by_touch(self):
        for style, rooms, digits, tilt in self.MAZES:
            with self.subTest(style=style):
                self.open_phone("#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt))
                self.assertEqual(self.status(), TOUCH_TEXT)
                # No keyboard shortcuts are shown on a device without a keyboard at hand.
                self.assertEqual(self.js("return Array.from(document.querySelectorAll('#menubar .shortcut'))"
                                         ".map(function (e) { return e.textContent; }).join('')"), "")

    def test_a_tap_walks_to_the_room_as_the_keys_do(self):
        for style, rooms, digits, tilt in self.MAZES:
            with self.subTest(style=style):
                name = "#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt)
                path = solution_directions(style, rooms, digits)[:7]
                keys = HEX_KEYS if style == "hex" else SQUARE_KEYS
                self.open_phone(name)
                target = self.room_centre(rooms_along(style, path)[-1])
                for _ in path:  # each tap walks on to the next room where the maze branches, or there
                    self.tap(*target)
                    tapped = self.settled()
                self.open_phone(name)
                self.press(*[keys[d] for d in path])
                self.assertEqual(self.settled(), tapped)

    def test_a_swipe_takes_the_step_of_its_direction_or_beeps_at_a_wall(self):
        # From a room a few steps in, a swipe towards each neighbour on the screen against the key of
        # that direction: the same picture and the same beeps. Both a step and a wall are met.
        for style, rooms, digits, tilt in self.MAZES:
            keys, steps = (HEX_KEYS, HEX_STEPS) if style == "hex" else (SQUARE_KEYS, SQUARE_STEPS)
            name = "#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt)
            path = solution_directions(style, rooms, digits)[:3]
            room = rooms_along(style, path)[-1]
            outcomes = set()
            for d, (dr, dc) in enumerate(steps):
                with self.subTest(style=style, direction=d):
                    self.open_phone(name)
                    self.press(*[keys[k] for k in path])
                    self.press(Keys.HOME if style == "square" else Keys.ARROW_LEFT)  # the first beep takes long
                    before, beeps = self.settled(), self.beeps()
                    self.swipe(*self.towards(room, (room[0] + 2 * dr, room[1] + 2 * dc)))
                    swiped = (self.settled(), self.beeps() - beeps)
                    self.open_phone(name)
                    self.press(*[keys[k] for k in path])
                    self.press(Keys.HOME if style == "square" else Keys.ARROW_LEFT)
                    self.settled()
                    beeps = self.beeps()
                    self.press(keys[d])
                    self.assertEqual(swiped, (self.settled(), self.beeps() - beeps))
                    wall = swiped[1] == 1
                    if wall:
                        self.assertEqual(swiped[0], before)  # a wall: nothing moves
                    outcomes.add(wall)
            self.assertEqual(outcomes, {True, False})

    def test_swipe_and_hold_keeps_stepping_and_a_key_stops_a_walk(self):
        style, rooms, digits, tilt = self.MAZES[0]
        name = "#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt)
        path = solution_directions(style, rooms, digits)
        # At the first run of two equal steps along the solution a held swipe goes on past the first.
        run = next(i for i in range(len(path) - 1) if path[i] == path[i + 1])
        start, one = rooms_along(style, path[:run + 1])[-2:]
        greens = []
        for hold in (0, 0.8):
            self.open_phone(name)
            self.press(*[SQUARE_KEYS[d] for d in path[:run]])
            self.settled()
            self.swipe(*self.towards(start, one), hold=hold)
            self.settled()
            greens.append(self.count(GREEN))
        self.assertGreater(greens[1], greens[0])

        # A tap on the start room walks the whole trail back (no choice is left on it); a key soon after
        # the tap stops the walk short of it.
        first = self.room_centre(rooms_along(style, [])[0])
        back = []
        for key_soon_after in (False, True):
            self.open_phone(name)
            self.press(*[SQUARE_KEYS[d] for d in path[:8]])
            self.settled()
            self.tap(*first)
            if key_soon_after:
                time.sleep(0.15)
                self.press(Keys.ARROW_UP)
            self.settled()
            back.append(self.count(YELLOW))
        self.assertLess(back[1], back[0])

    def test_the_exit_is_one_tap_away_at_every_tilt(self):
        # Standing in the last room, a tap on it walks out, however little of it shows above the status
        # line at a steep tilt on a tall screen.
        for style, rooms, digits, _ in self.MAZES:
            path = solution_directions(style, rooms, digits)
            keys = HEX_KEYS if style == "hex" else SQUARE_KEYS
            last = rooms_along(style, path[:-1])[-1]
            for tilt in (30, 60):
                with self.subTest(style=style, tilt=tilt):
                    self.open_phone("#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt))
                    self.press(*[keys[d] for d in path[:-1]])
                    self.settled()
                    self.tap(*self.room_centre(last))
                    self.wait_for(lambda: self.status() == "Congratulations!", what="the exit")

    def test_a_tap_while_the_picture_draws_does_nothing(self):
        self.open_phone()  # the phone's own maze: large enough to take a while to draw
        target = self.room_centre((7, 7))
        drawn = self.settled()
        done = self.pictures()
        self.chord(Keys.CONTROL, "c")  # Clear: the same picture drawn again
        self.wait_for(lambda: self.status() == "", what="the drawing")
        self.tap(*target)
        self.assertEqual(self.pictures(), done, "the tap came after the drawing")
        self.wait_picture(done)
        self.assertEqual(self.settled(), drawn)

    def test_targets_are_a_finger_wide_and_nothing_overflows(self):
        for size in ((320, 640), (390, 844), (844, 390), (820, 1180)):
            with self.subTest(size=size):
                self.open_phone(size=size)
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), size[0])
                # The far rooms, the smallest, are a fingertip wide (the phone's own maze is square).
                self.assertEqual(self.fragment()["style"], "square")
                first, second = self.room_centre((1, 1)), self.room_centre((1, 3))
                self.assertGreaterEqual(second[0] - first[0], 24)
                small = self.js("""
                    var small = [], all = document.querySelectorAll('#menubar .title, #tilt');
                    all.forEach(function (e) { var r = e.getBoundingClientRect(); if (r.width < 44 || r.height < 44) small.push(e.id || e.textContent); });
                    return small;""")
                self.assertEqual(small, [])
                for menu in range(3):
                    self.tap_element("menu-%d" % menu)
                    rows = self.js("""
                        var open = document.querySelector('.menu.open');
                        if (!open) return null;
                        return Array.from(open.querySelectorAll('.item')).map(function (e) {
                          var r = e.getBoundingClientRect(); return [e.id, r.left, r.right, r.height]; });""")
                    self.assertTrue(rows, "menu %d opens by a tap" % menu)
                    for row_id, left, right, height in rows:
                        self.assertGreaterEqual(height, 44, row_id)
                        self.assertGreaterEqual(left, 0, row_id)
                        self.assertLessEqual(right, size[0], row_id)
                    self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), size[0])
                # A tap outside closes the menu and walks nowhere.
                green, beeps = self.count(GREEN), self.beeps()
                self.tap(size[0] / 3, size[1] / 2)
                self.assertIsNone(self.js("return document.querySelector('.menu.open')"))
                time.sleep(0.3)
                self.assertEqual((self.count(GREEN), self.beeps()), (green, beeps))
        # The About box's button, opened by taps.
        self.tap_element("menu-2")
        self.tap_element("menu-2-0")
        self.wait_for(lambda: self.js("return document.getElementById('about').open"), what="the About box")
        box = self.js("var r = document.getElementById('about-ok').getBoundingClientRect(); return [r.width, r.height]")
        self.assertGreaterEqual(min(box), 44)

    def test_axe_finds_no_violation_on_a_phone_nor_at_the_win(self):
        style, rooms, digits, tilt = self.MAZES[0]
        self.open_phone("#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt))
        self.assertEqual(self.audit_accessibility(), [])
        self.press(*[SQUARE_KEYS[d] for d in solution_directions(style, rooms, digits)])
        self.wait_for(lambda: self.js("return !document.getElementById('won').hidden"), what="the win")
        self.assertEqual(self.audit_accessibility(), [])

    def test_turning_the_phone_keeps_the_maze_and_the_trail(self):
        self.open_phone()
        name = self.fragment()
        keys = HEX_KEYS if name["style"] == "hex" else SQUARE_KEYS
        self.press(*[keys[d] for d in solution_directions(name["style"], name["rooms"], name["digits"])[:2]])
        self.settled()
        green = self.count(GREEN)
        self.assertGreater(green, 0)
        for size in ((844, 390), (390, 844)):
            done = self.pictures()
            self.show(*size)
            self.wait_picture(done)
            self.settled()
            self.assertEqual(self.fragment(), name, "the same maze")
            self.assertGreater(self.count(GREEN), 0, "the trail is drawn again")
            self.assertEqual(self.client_size(), [size[0], size[1] - 45])
            canvas = self.js("var c = document.getElementById('canvas'); return [c.width, c.height]")
            self.assertEqual(canvas, [size[0] * 3, (size[1] - 45) * 3])

    def tilt_thumb(self):
        """The tilt bar's thumb: its centre (page CSS pixels), width and height, and the bar's value."""
        return self.js("""
            var r = document.getElementById('tilt-thumb').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height,
                    Number(document.getElementById('tilt').value)];""")

    def drag(self, x, y, dy):
        """A finger put down at a point of the page, moved dy CSS pixels down (up if negative) and lifted."""
        self.touch("touchStart", (x, y))
        for part in range(1, 5):
            self.touch("touchMove", (x, y + dy * part / 4))
        self.touch("touchEnd")

    def test_only_a_touch_that_starts_on_its_thumb_moves_the_tilt_bar(self):
        for size in ((390, 844), (844, 390)):
            with self.subTest(size=size):
                self.open_phone("#style=square&rooms=6x8&digits=38371842&tilt=40", size=size)
                left, top, width, height = self.js("var r = document.getElementById('tilt').getBoundingClientRect();"
                                                   "return [r.left, r.top, r.width, r.height]")
                x, y, w, h, value = self.tilt_thumb()
                # A thumb a finger can hold, on the bar where the tilt of the maze's name puts it.
                self.assertGreaterEqual(min(w, h), 44)
                self.assertEqual(value, 50)
                self.assertAlmostEqual(y, top + h / 2 + (height - h) * (50 - 30) / 30, delta=1)
                self.assertAlmostEqual(x, left + width / 2, delta=1)

                # Touches that start elsewhere on the bar: a finger running down the whole edge (and over
                # the thumb), one running up it, taps at either end and just past the thumb. Nothing
                # tilts, walks or is drawn again, and the page does not move.
                green, beeps, done = self.count(GREEN), self.beeps(), self.pictures()
                for start, dy in ((top + 4, height - 8), (top + height - 4, 8 - height), (top + 4, 0),
                                  (top + height - 4, 0), (y - h / 2 - 6, 0), (y + h / 2 + 6, 0), (y + h / 2 + 6, -40)):
                    self.drag(x, start, dy)
                time.sleep(0.3)
                self.assertEqual(self.tilt_thumb(), [x, y, w, h, 50])
                self.assertEqual((self.pictures(), self.fragment()["tilt"]), (done, "40"))
                self.assertEqual((self.count(GREEN), self.beeps()), (green, beeps))
                self.assertEqual(self.js("return [scrollX, scrollY, visualViewport.scale]"), [0, 0, 1])

                # A drag that starts anywhere on the thumb, up to 21 pixels from its centre across or
                # along the bar, takes it with the finger: four steps' travel is four steps, and the
                # maze is drawn again at the new tilt.
                step = (height - h) / 30
                for dx, dy in ((0, 0), (-21, 0), (21, 0), (0, -21), (0, 21)):
                    x, y, w, h, value = self.tilt_thumb()
                    by = 4 if value <= 45 else -4
                    done = self.pictures()
                    self.drag(x + dx, y + dy, by * step)
                    self.assertEqual(self.tilt_thumb()[4], value + by, "a drag from (%d, %d) off the centre" % (dx, dy))
                    self.wait_picture(done)
                    self.wait_for(lambda: self.fragment()["tilt"] == str(90 - value - by), what="the new tilt")
                    self.assertAlmostEqual(self.tilt_thumb()[1], y + by * step, delta=1)

    def next_frame_print(self):
        """The canvas's print as the second frame from now shows it."""
        return self.driver.execute_async_script("""
            var done = arguments[arguments.length - 1];
            requestAnimationFrame(function () { requestAnimationFrame(function () {
              var c = document.getElementById('canvas'), d = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.buffer);
              var h = 0;
              for (var i = 0; i < d.length; i++) h = (Math.imul(h, 31) + d[i]) | 0;
              done([c.width, c.height, h]);
            }); });""")

    def test_with_reduced_motion_a_tapped_walk_lands_at_once(self):
        # The player walks the solution but for its last step, then taps the start room: the walk back
        # runs the whole trail, two dozen steps. Shown step by step it is under way two frames after the
        # tap; with reduced motion asked for it is over by then, and ends in the same picture.
        style, rooms, digits, tilt = self.MAZES[0]
        name = "#style=%s&rooms=%s&digits=%s&tilt=%d" % (style, rooms, digits, tilt)
        path = solution_directions(style, rooms, digits)[:-1]
        self.assertGreater(len(path), 15)
        seen = {}
        try:
            for motion in ("no-preference", "reduce"):
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "features": [{"name": "prefers-reduced-motion", "value": motion}]})
                self.open_phone(name)
                self.assertEqual(self.js("return matchMedia('(prefers-reduced-motion: reduce)').matches"), motion == "reduce")
                self.press(*[SQUARE_KEYS[d] for d in path])
                walked = self.settled()
                self.tap(*self.room_centre(rooms_along(style, [])[0]))
                seen[motion] = (walked, self.next_frame_print(), self.settled())
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        walked, first, last = seen["no-preference"]
        self.assertNotIn(first, (walked, last), "step by step: under way")
        self.assertEqual(seen["reduce"], (walked, last, last))

    def test_share_maze_shares_the_address_or_copies_it(self):
        self.open_phone("#style=square&rooms=6x8&digits=38371842&tilt=45")
        status = self.status()
        # A browser that shares: the address is handed over.
        self.js("window.shared = []; navigator.share = function (data) { shared.push(data); return Promise.resolve(); };")
        self.tap_element("menu-0")
        self.tap_element("menu-share")
        self.assertEqual(self.js("return shared.map(function (d) { return d.url; })"), [self.js("return location.href")])
        # One that does not: the address goes to the clipboard, and a note says so for a moment.
        self.js("navigator.share = undefined; window.copied = [];"
                "Object.defineProperty(navigator, 'clipboard', {value: {writeText: function (t) { copied.push(t); return Promise.resolve(); }}});")
        self.tap_element("menu-0")
        self.tap_element("menu-share")
        self.wait_for(lambda: self.js("return !document.getElementById('note').hidden"), what="the note")
        self.assertEqual(self.js("return copied"), [self.js("return location.href")])
        self.assertEqual(self.js("return document.getElementById('note').textContent"), "Link to this maze copied.")
        self.assertEqual(self.status(), status)
        self.wait_for(lambda: self.js("return document.getElementById('note').hidden"), timeout=5, what="the note to go")

    def test_no_task_runs_longer_than_50_ms(self):
        # Playing: a walk, a new maze (the 0.25 s search and a whole picture), the other style. Each is cut
        # into slices of 5 ms; a busy machine may still stretch the browser's own work past 50 ms now and
        # then, so the round is played up to three times and one round without a long task passes (work
        # done in one piece makes every round fail).
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.longTasks = [];
            new PerformanceObserver(function (list) {
              list.getEntries().forEach(function (e) { longTasks.push([Math.round(e.startTime), Math.round(e.duration)]); });
            }).observe({type: 'longtask', buffered: true});"""})
        try:
            rounds = []
            for _ in range(3):
                self.open_phone()
                self.settled()
                print("long tasks while the page loads (start ms, duration ms): %s" % self.js("return longTasks"))
                self.js("longTasks = []")
                self.tap(*self.room_centre((7, 7)))
                self.settled()
                for action in (lambda: self.press(Keys.F2), lambda: self.chord(Keys.CONTROL, "h")):
                    done = self.pictures()
                    action()
                    self.wait_picture(done)
                self.settled()
                rounds.append(self.js("return longTasks"))
                print("long tasks while playing: %s" % rounds[-1])
                if not rounds[-1]:
                    break
            self.assertIn([], rounds)
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})


class Installed(Browser):
    """The page as an app: installable, playable offline after one visit, and replaced by a new build. It is
    served from a copy of the site, which a test changes into a new build."""

    @classmethod
    def setUpClass(cls):
        cls.copy = tempfile.TemporaryDirectory()
        shutil.copytree(SITE, cls.copy.name, dirs_exist_ok=True)
        cls.SITE_DIR = cls.copy.name
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.copy.cleanup()

    def restart_server(self, stop_only=False):
        port = self.server.server_address[1]
        self.server.shutdown()
        self.server.server_close()
        if stop_only:
            return
        type(self).server = web_server.make_server(self.SITE_DIR, port)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def kept(self):
        """The names of the page's caches once its service worker controls it."""
        self.wait_for(lambda: self.js("return !!navigator.serviceWorker.controller"), what="the service worker")
        return self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1]; caches.keys().then(done);")

    def test_chromium_finds_the_page_installable(self):
        self.open()
        self.kept()
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        manifest = self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "fetch('manifest.webmanifest').then(function (r) { return r.json(); }).then(done);")
        self.assertEqual((manifest["name"], manifest["short_name"], manifest["display"]), ("Wendral", "Wendral", "standalone"))
        icons = {(i["sizes"], i.get("purpose", "any")) for i in manifest["icons"]}
        self.assertLessEqual({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")}, icons)

    def test_plays_offline_after_one_visit_and_a_new_build_replaces_it(self):
        name = "#style=square&rooms=10x6&digits=38371842&tilt=45"
        self.open(name)
        with open(os.path.join(self.SITE_DIR, "sw.js")) as f:
            version = re.search(r'var VERSION = "(\w+)";', f.read()).group(1)
        self.assertEqual(self.kept(), ["wendral-" + version])

        self.restart_server(stop_only=True)
        try:
            self.open(name)
            self.opened_picture("square", SQUARE_TEXT)
            self.press(SQUARE_KEYS[solution_directions("square", "10x6", "38371842")[0]])
            self.wait_for(lambda: self.count(GREEN) > 0, what="a step offline")
        finally:
            # A new build on the server: another page and another version of the service worker.
            with open(os.path.join(self.SITE_DIR, "sw.js")) as f:
                worker = f.read().replace(version, "build2")
            with open(os.path.join(self.SITE_DIR, "sw.js"), "w") as f:
                f.write(worker)
            with open(os.path.join(self.SITE_DIR, "index.html")) as f:
                page = f.read().replace("<head>", '<head>\n<meta name="build" content="2">', 1)
            with open(os.path.join(self.SITE_DIR, "index.html"), "w") as f:
                f.write(page)
            self.restart_server()
        self.open(name)
        self.assertEqual(self.js("var m = document.querySelector('meta[name=build]'); return m && m.content"), "2")
        self.wait_for(lambda: self.kept() == ["wendral-build2"], what="the new build's files alone")


def native_search(style, columns, rows):
    out = tool("select", "--style", style, "--rooms", "%dx%d" % (columns, rows), "--seed", " 45123.45", "--budget", "0.25",
               "--threads", "1")
    return int(re.search(r"^candidates (\d+)$", out, re.M).group(1))


# Compares the canvas with a PNG (a data address) over the drawing area's width and height, away from
# face edges: at every pixel whose 5 by 5 neighbourhood in the PNG and 3 by 3 neighbourhood on the
# canvas are each of one colour. (The page's drawing area is a fraction of a pixel larger than the
# render's, so a face edge may lie a pixel apart, and a face seen edge-on may be a pixel wide in one.)
COMPARE_SCRIPT = """
var done = arguments[arguments.length - 1], w = arguments[1], h = arguments[2], img = new Image();
img.onload = function () {
  var off = document.createElement('canvas'); off.width = w; off.height = h;
  var octx = off.getContext('2d'); octx.drawImage(img, 0, 0);
  var want = octx.getImageData(0, 0, w, h).data;
  var got = document.getElementById('canvas').getContext('2d').getImageData(0, 0, w, h).data;
  var compared = 0, differ = 0, examples = [];
  function px(d, x, y) { var i = (y * w + x) * 4; return (d[i] << 16) | (d[i + 1] << 8) | d[i + 2]; }
  for (var y = 2; y < h - 2; y++) {
    for (var x = 2; x < w - 2; x++) {
      var c = px(want, x, y), g = px(got, x, y), uniform = true;
      for (var dy = -2; dy <= 2 && uniform; dy++) for (var dx = -2; dx <= 2; dx++) if (px(want, x + dx, y + dy) !== c) { uniform = false; break; }
      for (var dy = -1; dy <= 1 && uniform; dy++) for (var dx = -1; dx <= 1; dx++) if (px(got, x + dx, y + dy) !== g) { uniform = false; break; }
      if (!uniform) continue;
      compared++;
      if (g !== c) { differ++; if (examples.length < 10) examples.push([x, y, c.toString(16), g.toString(16)]); }
    }
  }
  done({compared: compared, differ: differ, examples: examples});
};
img.src = arguments[0];
"""


class Summary(unittest.TextTestResult):
    def stopTestRun(self):
        super().stopTestRun()
        failed = len(self.failures) + len(self.errors)
        self.stream.writeln("web: %d passed, %d failed" % (self.testsRun - failed, failed))


if __name__ == "__main__":
    SITE, TOOL = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runner = unittest.TextTestRunner(verbosity=2, resultclass=Summary)
    load = unittest.defaultTestLoader.loadTestsFromTestCase
    result = runner.run(unittest.TestSuite([load(Page), load(DensePage), load(Phone), load(Installed)]))
    sys.exit(0 if result.wasSuccessful() else 1)
