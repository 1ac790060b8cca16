#!/usr/bin/env python3
"""The shape check against a small tree of its own: clean, it passes; each planted fault alone makes it
fail and name the fault; shapes that only look like faults (a long call, a test table, template
commas) pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_shape.py")

# A clean tree: one file per area, with includes downwards and a test double in tests/support.
CLEAN = {
    "src/maze/grid.h": "#pragma once\nnamespace w { int Rooms(int columns, int rows); }\n",
    "src/platform/window.h": "#pragma once\nnamespace w { class Window {}; }\n",
    "src/view/painter.h": '#pragma once\n#include "maze/grid.h"\n#include <platform/window.h>\n',
    "src/play/walk.h": '#pragma once\n#include "maze/grid.h"\n',
    "src/app/form.h": '#pragma once\n#include "view/painter.h"\n#include "play/walk.h"\n'
                      "namespace w {\nclass Form {\n public:\n"
                      "  Form(int a, int b, int c, int d, int e, int f) : a_(a), b_{Sum(a, b, c, d, e, f, a, b)} {}\n"
                      "  void Go(const std::map<int, int>& m, std::pair<int, int> p, int c, int d, int e, int f);\n"
                      " private:\n  int a_;\n  int b_;\n  friend class FakeWindow;\n};\n}  // namespace w\n",
    "src/app/form.cpp": '#include "app/form.h"\n'
                        "namespace w {\nvoid Form::Go(const std::map<int, int>& m, std::pair<int, int> p, int c,\n"
                        "              int d, int e, int f) {\n  Call(1, 2, 3, 4, 5, 6, 7, 8);\n"
                        "  const auto g = [&](int x) { return Call(x, x, x, x, x, x, x); };\n}\n}  // namespace w\n",
    "src/platform/web/web_window.cpp": '#include <emscripten.h>\n#include "platform/window.h"\n'
                                       "EM_JS(void, web_present, (const unsigned char* bytes, const int* frame), {\n"
                                       "  Module.present(HEAPU8, bytes, 1, 2, 3, 4, 5, 6);\n});\n",
    "src/main.cpp": '#include "app/form.h"\n// a comment that names FakeWindow is no use of it\nint main() { return 0; }\n',
    "tools/tool/main.cpp": '#include "view/painter.h"\n#include "local.h"\nint main() { return 0; }\n',
    "tools/tool/local.h": "#pragma once\n",
    "tests/support/fake_window.h": '#pragma once\n#include "platform/window.h"\nclass FakeWindow : public w::Window {};\n',
    "tests/maze/grid_test.cpp": '#include <gtest/gtest.h>\n#include "maze/grid.h"\n#include "maze/grid_picture.h"\n'
                                "INSTANTIATE_TEST_SUITE_P(All, Grid, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));\n"
                                "TEST(Grid, Rooms) { EXPECT_EQ(w::Rooms(2, 2), 4); }\n",
    "tests/maze/grid_picture.h": "#pragma once\n",
    "src/view/hex_driver.h": "bool Mine(RoomStyle s) { return s == RoomStyle::Hex; }\n",
    "src/maze/room_styles.cpp": "static_assert(kStyles[1].Style == RoomStyle::Hex);\n",
    "tests/app/form_test.cpp": '#include "app/form.h"\n#include "support/fake_window.h"\n',
    # Names in the house style: mixed case, event handlers, benchmarks, and macros used at namespace scope.
    "src/app/form_events.cpp": '#include "app/form.h"\n'
                               "namespace w {\nvoid Form::Form_Resize() {}\nvoid Form::mnuActionItem_Click(int index) {}\n"
                               "bool Form::Timer1_Timer() { return IsReady(); }\nForm::~Form() {}\n}  // namespace w\n",
    "bench/bench_maze.cpp": "static void BM_SquareSearch(int state) {}\nBENCHMARK(BM_SquareSearch)->Arg(1);\n"
                            "TEST(Grid, RGB) {}\nINSTANTIATE_TEST_SUITE_P(All, Grid, Values(1, 2, 3, 4, 5, 6, 7));\n",
}

# Each fault: files to add or replace, and a piece of the message that must name it.
FAULTS = {
    "angle-bracket include upwards": ({"src/view/x.h": "#include <app/form.h>\n"}, "src/view must not include app/form.h"),
    "relative include upwards": ({"src/play/x.cpp": '#include "../view/painter.h"\n'}, "climbs"),
    "relative include sideways": ({"src/app/x.cpp": '#include "../app/form.h"\n'}, "climbs"),
    "maze includes the platform": ({"src/maze/x.cpp": '#include "platform/window.h"\n'}, "src/maze must not include"),
    "the tool includes the game": ({"tools/tool/x.cpp": "#include <app/form.h>\n"}, "tools must not include app/form.h"),
    "maze tests include the view": ({"tests/maze/x_test.cpp": '#include "view/painter.h"\n'},
                                    "tests/maze must not include view/painter.h"),
    "maze tests use a test double": ({"tests/maze/x_test.cpp": '#include "support/fake_window.h"\n'},
                                     "tests/maze must not include the tests' support/fake_window.h"),
    "a double by its type": ({"src/app/x.cpp": "w::SpyClock clock;\n",
                              "tests/support/spy_clock.h": "#pragma once\nstruct SpyClock {};\n"}, "SpyClock"),
    "a double by its file": ({"tools/tool/x.cpp": '#include "support/spy_clock.h"\n',
                              "tests/support/spy_clock.h": "#pragma once\nstruct SpyClock {};\n"}, "spy_clock"),
    "a double by a fifth name": ({"src/view/x.cpp": "RecordingPainter p;\n",
                                  "tests/support/recording_painter.h": "class RecordingPainter {\n};\n"},
                                 "RecordingPainter"),
    "platform tests reach the game through a helper": (
        {"tests/platform/x_test.cpp": '#include "support/game_fixture.h"\n',
         "tests/support/game_fixture.h": '#pragma once\n#include "support/fake_window.h"\n#include "app/form.h"\n'},
        "tests/platform reaches app/form.h (area app) through support/game_fixture.h"),
    "view tests go through the game": ({"tests/view/x_test.cpp": '#include "app/form.h"\n'},
                                       "tests/view must not include app/form.h"),
    "play tests reach the game through a fixture": (
        {"tests/play/x_test.cpp": '#include "support/game_fixture.h"\n',
         "tests/support/game_fixture.h": '#pragma once\n#include "app/form.h"\n'},
        "tests/play reaches app/form.h (area app) through support/game_fixture.h"),
    "one test area includes another's helper": (
        {"tests/view/x_test.cpp": '#include "play/walk_helper.h"\n', "tests/play/walk_helper.h": "#pragma once\n"},
        "tests/view must not include the tests' play/walk_helper.h"),
    "seven parameters in a page bridge": (
        {"src/platform/web/x.cpp": "EM_JS(void, web_place, (int a, int b, int c, int d, int e, int f, int g), {});\n"},
        "web_place takes 7 parameters"),
    "eight parameters in the page's window": (
        {"src/platform/web/y.cpp": "namespace w {\nvoid Place(int a, int b, int c, int d,\n"
                                   "           int e, int f, int g, int h) {}\n}\n"}, "Place takes 8 parameters"),
    "seven parameters in a member": (
        {"src/app/x.h": "class X {\n public:\n  virtual void Draw(int a, int b, int c, int d, int e, int f, "
                        "std::map<int, int> g) const = 0;\n};\n"}, "Draw takes 7 parameters"),
    "seven parameters in a constructor": (
        {"src/view/x.h": "class X {\n  X(int a, int b, int c, int d, int e, int f, int g) : a_(a) {}\n  int a_;\n};\n"},
        "X takes 7 parameters"),
    "seven parameters in a lambda": (
        {"tools/tool/x.cpp": "void F() {\n  auto f = [](int a, int b, int c, int d, int e, int f, int g) {};\n}\n"},
        "a lambda takes 7 parameters"),
    "a room style tested by name": (
        {"src/view/x.cpp": "bool Round(RoomStyle s) { return s == RoomStyle::Hex; }\n"},
        "src/view/x.cpp:1: tests a room style"),
    "a room style's case in a switch": (
        {"tools/tool/x.cpp": "int F(RoomStyle s) {\n  switch (s) {\n    case RoomStyle::Square: return 2;\n  }\n}\n"},
        "tools/tool/x.cpp:3: tests a room style"),
    "seven parameters in a test helper": (
        {"tests/view/x_test.cpp": "namespace {\nint ViewOf(double a, double b, double c, double d, double e,\n"
                                  "           double f, double g) { return 0; }\n}\n"}, "ViewOf takes 7 parameters"),
    "a function in capitals": ({"src/maze/x.h": "namespace w {\nint DRAWPATH(int rooms);\n}\n"},
                               "function DRAWPATH is in capitals"),
    "a method in capitals with underscores": (
        {"src/view/x.h": "class X {\n public:\n  void PAINT_FLOOR() const;\n};\n"}, "function PAINT_FLOOR is in capitals"),
    "a capitalised snake_case function": ({"tools/tool/x.cpp": "static void Draw_path_line(int a) {}\n"},
                                          "function Draw_path_line is no mixed-case name"),
    "seven parameters in a function in capitals": (
        {"src/play/x.cpp": "void STEP_ALL(int a, int b, int c, int d, int e, int f, int g) {}\n"},
        "STEP_ALL takes 7 parameters"),
    "an .inl file": ({"src/maze/grid.inl": "inline int Rooms(int c, int r) { return c * r; }\n"},
                     "src/maze/grid.inl: a source the shape rules do not read"),
    "an include through a macro": ({"src/view/x.cpp": '#define UPWARDS "app/form.h"\n#include UPWARDS\n'},
                                   "src/view/x.cpp:2: include through a macro"),
}

# ctest's listing of a build folder: each case's names and the piece of the message that must name the
# fault (None: the listing passes).
LISTINGS = {
    "readable names": (["Grid.Rooms", "Styles/NamedStart.OpensTheMaze/hex", "Named/Fragments.Read/Case2_Rooms10x12345678",
                        "shape_check", "DenseScreen.Scale1.5"], None),
    "a byte dump with an address": (["NamedMaze/Arguments.TakeALinkOrAFragmentAsOneWord/32-byte object <50-E3 12-00>",
                                     "Grid.Rooms"], "byte dump (give the parameters names): NamedMaze/Arguments"),
    "an address": (["Cases/Walk.Steps/0x55d1c0a3b2e0"], "address or a byte dump"),
    "a name that repeats": (["Grid.Rooms", "Kinds/Refused.Brush/0", "Kinds/Refused.Brush/0"],
                            "test name repeats: Kinds/Refused.Brush/0"),
}


class ShapeCheck(unittest.TestCase):
    def tree(self, extra=None):
        root = tempfile.mkdtemp(prefix="shape-")
        self.addCleanup(shutil.rmtree, root)
        for path, text in {**CLEAN, **(extra or {})}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        return root

    def run_check(self, root, *more, env=None):
        return subprocess.run([sys.executable, CHECK, "--root", root, *more], capture_output=True, text=True,
                              env=env)

    def test_clean_tree_passes(self):
        run = self.run_check(self.tree())
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("check-shape: ok", run.stdout)

    def test_each_planted_fault_fails_and_is_named(self):
        for name, (files, message) in FAULTS.items():
            with self.subTest(name):
                run = self.run_check(self.tree(files))
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn(message, run.stderr)

    def test_test_names_read_from_ctest(self):
        # A build folder whose ctest lists the given names, with a clang-tidy that has nothing to read.
        root = self.tree()
        build = os.path.join(root, "build")
        tools = os.path.join(root, "tools-on-path")
        os.makedirs(build)
        os.makedirs(tools)
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            f.write("[]")
        for name, (names, message) in LISTINGS.items():
            with self.subTest(name):
                listing = "".join("  Test #%d: %s\n" % (k + 1, n) for k, n in enumerate(names))
                for tool, out in (("ctest", "Test project %s\n%s\nTotal Tests: %d\n" % (build, listing, len(names))),
                                  ("clang-tidy", "")):
                    script = os.path.join(tools, tool)
                    with open(script, "w") as f:
                        f.write("#!/bin/sh\ncat <<'EOF'\n%sEOF\n" % out)
                    os.chmod(script, 0o755)
                env = {**os.environ, "PATH": tools + os.pathsep + os.environ.get("PATH", "")}
                run = self.run_check(root, "--build", build, env=env)
                if message is None:
                    self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                else:
                    self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                    self.assertIn(message, run.stderr)

    def test_a_build_without_clang_tidy_fails(self):
        root = self.tree()
        build = os.path.join(root, "build")
        os.makedirs(build)
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            f.write("[]")
        empty = tempfile.mkdtemp(prefix="path-")
        self.addCleanup(shutil.rmtree, empty)
        run = self.run_check(root, "--build", build, env={**os.environ, "PATH": empty})
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("clang-tidy not found", run.stderr)

    def test_a_build_folder_never_configured_fails(self):
        if shutil.which("clang-tidy") is None:
            self.skipTest("clang-tidy is not installed")
        root = self.tree()
        run = self.run_check(root, "--build", os.path.join(root, "nowhere"))
        self.assertEqual(run.returncode, 1)
        self.assertIn("no compile_commands.json", run.stderr)


if __name__ == "__main__":
    unittest.main()
