#!/usr/bin/env python3
"""Checks the code's shape rules that the compiler does not, over src/, tools/, tests/ and bench/:

- includes run downwards: each area names only the areas it stands on, however the include is spelled
  ("maze/grid.h", <maze/grid.h>); no include climbs with "../";
- the tests of an area include only what that area's test program links (tests/maze: the maze alone);
- no test double (anything in tests/support: its files and the types they declare) reaches src/ or
  tools/;
- no function takes more than six parameters: counted here in every source, the page's JavaScript
  bridges included, and with a build folder also by clang-tidy, which must then be installed;
- every source is a .h or a .cpp (an .inl, .hpp, .cc, ... would be one the rules above do not read), and
  every include names its header in quotes or angle brackets (never through a macro);
- no function is named in capitals: operations are verb phrases in mixed case (DrawPathLine), event
  handlers a control's name, an underscore and the event (Form_Resize, mnuActionItem_Click), so a name
  with no small letter (DRAWPATH, DRAW_PATH) or with more than that one underscore or a small letter
  after it (Draw_path, Draw_Path_Line) is a fault;
- with a build folder, every test that ctest lists has a stable, readable name: none holds a memory
  address or a byte dump of a parameter, and none repeats;
- no code of src/ or tools/ tests a room style by name (RoomStyle::Hex == ...) outside the style's own
  files and the tables of styles: everything else asks the table.

Usage: check_shape.py [--root DIR] [--build DIR]. Prints one line per fault and exits 1 if any.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys

MAX_PARAMETERS = 6

# What each area of src/ may include (besides itself).
SRC_RULES = {
    "maze": {"maze"},
    "platform": {"platform"},
    "platform/qt": {"platform", "platform/qt"},
    "platform/web": {"platform", "platform/web"},
    "platform/win32": {"platform", "platform/win32"},
    "view": {"view", "maze", "platform"},
    "play": {"play", "maze", "platform"},
    "app": {"app", "view", "play", "maze", "platform"},
    "programs": {"app", "view", "play", "maze", "platform", "platform/qt", "platform/web", "platform/win32"},
    "tools": {"view", "play", "maze", "platform", "platform/qt", "platform/web"},
}
# What the tests of an area may include from src/ and from tests/ (besides their own folder). The
# others stand on the whole game; only the test doubles and their own area's helpers are theirs.
TEST_RULES = {
    "maze": ({"maze"}, set()),
    "platform": ({"platform"}, {"support"}),
    "view": ({"view", "maze", "platform"}, {"support", "maze"}),
    "play": ({"play", "maze", "platform"}, {"support", "maze"}),
}
ALL_SRC = {"app", "view", "play", "maze", "platform", "platform/qt", "platform/web", "platform/win32"}
# What the other test areas may include from tests/: the shared doubles and fixtures, and the maze's
# own helpers (pictures of grids), which stand on the maze alone.
TEST_AREAS_SHARED = {"support", "maze"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# An include spelled any other way: through a macro, or with nothing the check can read.
INCLUDE_UNREAD = re.compile(r'^\s*#\s*include(?![\w])\s*(?![<"\s])(\S[^\n]*)?$', re.M)
SOURCE_EXTENSIONS = (".h", ".cpp")
# The other spellings of C and C++ sources and headers: each one is a fault (the rules read .h and .cpp).
OTHER_SOURCE_EXTENSIONS = (".hpp", ".hh", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".tcc", ".cc", ".cxx", ".c++",
                           ".cp", ".c", ".ixx", ".cppm")


def sources(root, folder):
    top = os.path.join(root, folder)
    for dirpath, _, files in os.walk(top):
        for name in sorted(files):
            if name.endswith(SOURCE_EXTENSIONS):
                yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def src_area(path):
    """The area of a path under src/ ("view", "platform/qt", ...), or "programs" for src/*.cpp."""
    parts = path.split("/")[1:]
    if len(parts) == 1:
        return "programs"
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def resolve(root, including, spelled, quoted):
    """Where an include lands: ("src", area), ("tests", area), ("local", None) or None (outside)."""
    here = os.path.dirname(including)
    if quoted and os.path.isfile(os.path.join(root, here, spelled)) and "/" not in spelled:
        return ("local", None)
    for base in ("src", "tests"):
        target = os.path.normpath(os.path.join(base, spelled)).replace(os.sep, "/")
        if target.startswith(base + "/") and os.path.isfile(os.path.join(root, target)):
            if base == "src":
                return ("src", src_area(target))
            return ("tests", target.split("/")[1])
    # A name of an area that does not exist (yet) is still that area's.
    first = spelled.split("/")[0]
    if first in {"app", "view", "play", "maze", "platform"} and "/" in spelled:
        return ("src", src_area("src/" + spelled))
    return None


def check_source_kinds(root, faults):
    for folder in ("src", "tools", "tests", "bench"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.lower().endswith(OTHER_SOURCE_EXTENSIONS):
                    path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                    faults.append("%s: a source the shape rules do not read: sources are .h and .cpp" % path)


def check_includes(root, faults):
    for folder in ("src", "tools", "tests", "bench"):
        for path in sources(root, folder):
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE_UNREAD.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                faults.append("%s:%d: include through a macro or unreadable: name the header in quotes or <>: %s"
                              % (path, line, (match.group(1) or "").strip()))
            for match in INCLUDE.finditer(text):
                bracket, spelled = match.group(1), match.group(2)
                line = text.count("\n", 0, match.start()) + 1
                where = "%s:%d" % (path, line)
                if ".." in spelled.split("/"):
                    faults.append("%s: include climbs with '..': %s" % (where, spelled))
                    continue
                landing = resolve(root, path, spelled, bracket == '"')
                if landing is None or landing[0] == "local":
                    continue
                kind, area = landing
                allowed_src, allowed_tests = allowed(path)
                if kind == "src" and area not in allowed_src:
                    faults.append("%s: %s must not include %s (area %s)" % (where, owner(path), spelled, area))
                if kind == "tests" and area not in allowed_tests and area != own_test_area(path):
                    faults.append("%s: %s must not include the tests' %s" % (where, owner(path), spelled))
                if kind == "tests" and own_test_area(path) in TEST_RULES:
                    # A test program that links less than the game: what its helpers include counts.
                    for header, below in reached(root, "tests/" + spelled):
                        if below not in allowed_src:
                            faults.append("%s: %s reaches %s (area %s) through %s"
                                          % (where, owner(path), header, below, spelled))


def reached(root, header, seen=None):
    """(include, area of src/) of every include of src/ that a header of tests/ reaches, through the
    headers of tests/ it includes in turn."""
    seen = set() if seen is None else seen
    if header in seen or not os.path.isfile(os.path.join(root, header)):
        return []
    seen.add(header)
    with open(os.path.join(root, header), encoding="utf-8", errors="replace") as f:
        text = f.read()
    found = []
    for match in INCLUDE.finditer(text):
        landing = resolve(root, header, match.group(2), match.group(1) == '"')
        if landing is None or landing[0] == "local":
            continue
        if landing[0] == "src":
            found.append((match.group(2), landing[1]))
        else:
            found.extend(reached(root, "tests/" + match.group(2), seen))
    return found


def own_test_area(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "tests" and len(parts) > 2 else None


def owner(path):
    parts = path.split("/")
    if parts[0] == "src":
        return "src/" + src_area(path) if src_area(path) != "programs" else path
    if parts[0] == "tests":
        return "tests/" + parts[1]
    return parts[0]


def allowed(path):
    """(areas of src/, areas of tests/) that a file may include."""
    parts = path.split("/")
    if parts[0] == "src":
        return SRC_RULES.get(src_area(path), set()) | {src_area(path)}, set()
    if parts[0] == "tools":
        return SRC_RULES["tools"], set()
    if parts[0] == "tests":
        area = parts[1] if len(parts) > 2 else ""
        if area in TEST_RULES:
            src, tests = TEST_RULES[area]
            return src, tests
        return ALL_SRC, TEST_AREAS_SHARED
    return ALL_SRC, {"support"}


# ---- test doubles ----

def check_doubles(root, faults):
    """Any name of a file in tests/support, or of a type it declares, in the code of src/ or tools/
    (comments and texts aside), or an include of tests/support there."""
    names = set()
    for path in sources(root, "tests/support"):
        names.add(os.path.splitext(os.path.basename(path))[0])
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            names.update(re.findall(r"\b(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{]", f.read()))
    for folder in ("src", "tools"):
        for path in sources(root, folder):
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            toks = tokens(text)
            for k, (value, line, kind) in enumerate(toks):
                # A friend declaration grants a test access; it compiles none of the test's code in.
                granted = k >= 2 and toks[k - 2][0] == "friend" and toks[k - 1][0] in ("class", "struct")
                if kind == "word" and value in names and not granted:
                    faults.append("%s:%d: test double %s used outside tests/ and bench/" % (path, line, value))
            for match in INCLUDE.finditer(text):
                if match.group(2).startswith("support/"):
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append("%s:%d: test double %s included outside tests/ and bench/" % (path, line, match.group(2)))


# ---- parameters ----

TOKEN = re.compile(r"""
    (?P<skip>//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<pre>^[ \t]*\#(?:[^\n]*\\\n)*[^\n]*)
  | (?P<word>[A-Za-z_]\w*)
  | (?P<punct>::|->|&&|\.\.\.|[^\sA-Za-z_0-9])
  | (?P<number>[0-9][\w.']*)
""", re.S | re.M | re.X)

NOT_FUNCTIONS = {"if", "while", "for", "switch", "return", "sizeof", "alignof", "decltype", "static_assert",
                 "catch", "noexcept", "alignas", "throw", "new", "delete", "case", "defined", "requires",
                 "operator", "typeid", "__attribute__"}
# Macros whose third argument is a function's parameter list (the page's JavaScript bridges).
BRIDGES = {"EM_JS", "EM_ASYNC_JS"}


def tokens(text):
    out = []
    for m in TOKEN.finditer(text):
        if m.group("skip") is not None or m.group("pre") is not None:
            continue
        value = m.group(0)
        line = text.count("\n", 0, m.start()) + 1
        out.append((value, line, "word" if m.group("word") else "other"))
    return out


def closing(toks, i):
    """Index of the bracket that closes toks[i] ('(', '{' or '[')."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    opener, closer, depth = toks[i][0], pairs[toks[i][0]], 0
    for j in range(i, len(toks)):
        if toks[j][0] == opener:
            depth += 1
        elif toks[j][0] == closer:
            depth -= 1
            if depth == 0:
                return j
    return len(toks) - 1


def count_parameters(toks, start, end):
    """Parameters between the parentheses at start and end: top-level commas, angle brackets counted."""
    inner = toks[start + 1:end]
    if not inner or (len(inner) == 1 and inner[0][0] == "void"):
        return 0
    count, depth, angle = 1, 0, 0
    for value, _, _ in inner:
        if value in "([{":
            depth += 1
        elif value in ")]}":
            depth -= 1
        elif value == "<" and depth == 0:
            angle += 1
        elif value == ">" and depth == 0 and angle > 0:
            angle -= 1
        elif value == "," and depth == 0 and angle == 0:
            count += 1
    return count


SCOPE_WORDS = {"namespace", "class", "struct", "union", "enum", "extern"}
LAMBDA_AFTER = {"=", "(", ",", "return", "{", ";", "&&", "||", "?", ":", "", "}"}


def bridge(toks, i):
    """The parameters of EM_JS(result, name, (parameters), { body }) at toks[i]: (name, count, end)."""
    close = closing(toks, i + 1)
    j, depth, commas = i + 2, 0, 0
    while j < close:
        value = toks[j][0]
        if value == "(" and depth == 0 and commas == 2:
            return toks[i + 4][0], count_parameters(toks, j, closing(toks, j)), close
        if value in "([{":
            depth += 1
        elif value in ")]}":
            depth -= 1
        elif value == "," and depth == 0:
            commas += 1
        j += 1
    return toks[i][0], 0, close


def after_type(toks, i):
    """Whether the word at toks[i] follows a type (void F, int* F, std::vector<int> F), as a function's
    name does and a macro used at namespace scope (TEST(...), BENCHMARK(...)) does not."""
    if i == 0:
        return False
    before, kind = toks[i - 1][0], toks[i - 1][2]
    if kind == "word":
        return before not in NOT_FUNCTIONS and before not in SCOPE_WORDS
    return before in ("*", "&", "&&", ">", "::")


def is_declarator(toks, i):
    """Whether the word at toks[i], followed by '(' at namespace or class scope, names a function
    being declared or defined (not a macro, a keyword or a call in an initializer)."""
    value = toks[i][0]
    if value in NOT_FUNCTIONS or (re.fullmatch(r"[A-Z][A-Z0-9_]+", value) and not after_type(toks, i)):
        return False
    before, kind = (toks[i - 1][0], toks[i - 1][2]) if i > 0 else (";", "other")
    if kind == "word":
        return before not in NOT_FUNCTIONS
    return before in (";", "{", "}", ":", "::", ">", "*", "&", "&&", "~")


def after_declarator(toks, close):
    """The index of the '{' or ';' that ends a declarator closed at `close`, past a constructor's
    initializer list (whose arguments are no declarations)."""
    j = close + 1
    while j < len(toks) and toks[j][0] not in ("{", ";", ":", "="):
        j += 1
    if j >= len(toks) or toks[j][0] != ":":
        return close
    j += 1
    while j < len(toks) and toks[j][0] != ";":
        if toks[j][0] == "(":
            j = closing(toks, j)
        elif toks[j][0] == "{":
            if toks[j - 1][2] == "word" or toks[j - 1][0] == ">":
                j = closing(toks, j)  # a member initialized with braces
            else:
                return j - 1  # the body
        j += 1
    return j - 1


def declarations(toks):
    """(name, line, parameters) of every function declared or defined at namespace or class scope,
    every lambda, and every JavaScript bridge."""
    found = []
    scope = []  # per open brace: True for a namespace, class or enum, False for a body or initializer
    i = 0
    while i < len(toks):
        value, line, kind = toks[i]
        at_scope = all(scope)
        following = toks[i + 1][0] if i + 1 < len(toks) else ""
        if value == "{":
            opens = False
            for word, _, _ in reversed(toks[max(0, i - 8):i]):
                if word in (";", "}", "{", ")", "="):
                    break
                if word in SCOPE_WORDS:
                    opens = True
                    break
            scope.append(opens)
        elif value == "}":
            if scope:
                scope.pop()
        elif value == "[":
            end = closing(toks, i)
            before = toks[i - 1][0] if i > 0 else ""
            if end + 1 < len(toks) and toks[end + 1][0] == "(" and before in LAMBDA_AFTER:
                found.append(("a lambda", toks[end + 1][1], count_parameters(toks, end + 1, closing(toks, end + 1))))
        elif kind == "word" and value in BRIDGES and following == "(":
            name, count, end = bridge(toks, i)
            found.append((name, line, count))
            i = end
        elif (at_scope and kind == "word" and following == "(" and re.fullmatch(r"[A-Z][A-Z0-9_]+", value)
              and not after_type(toks, i)):
            i = closing(toks, i + 1)  # a macro's arguments (TEST, INSTANTIATE_TEST_SUITE_P, ...)
        elif at_scope and kind == "word" and following == "(" and is_declarator(toks, i):
            close = closing(toks, i + 1)
            found.append((value, line, count_parameters(toks, i + 1, close)))
            i = after_declarator(toks, close)
        i += 1
    return found


# A capitalised name in the house style: mixed case (DrawPathLine), or an event handler, a control's
# name, one underscore and the event (Form_Resize, Timer1_Timer; a benchmark BM_SquareSearch).
MIXED_CASE = re.compile(r"[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*|[A-Z]")
HANDLER = re.compile(r"[A-Za-z][A-Za-z0-9]*_[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*")
# The drawing vocabulary of platform/gdi.h keeps the system's own names, capitals and all.
SYSTEM_NAMES = {"RGB", "PALETTEINDEX"}


def capitalised_fault(name):
    """Why a function's name breaks the house style of capitalised names, or None."""
    if not re.fullmatch(r"~?[A-Z]\w*", name):
        return None  # names that start small are the language's or a framework's (main, begin, paintEvent)
    name = name.lstrip("~")
    if name in SYSTEM_NAMES:
        return None
    if len(name) > 1 and not re.search(r"[a-z]", name):
        return "is in capitals: name operations in mixed case"
    if "_" in name:
        return None if HANDLER.fullmatch(name) else "is no mixed-case name nor a handler (Control_Event)"
    return None if MIXED_CASE.fullmatch(name) else "is in capitals: name operations in mixed case"


def check_parameters(root, faults):
    for folder in ("src", "tools", "tests", "bench"):
        for path in sources(root, folder):
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                toks = tokens(f.read())
            for name, line, count in declarations(toks):
                if count > MAX_PARAMETERS:
                    faults.append("%s:%d: %s takes %d parameters (at most %d)" % (path, line, name, count, MAX_PARAMETERS))
                why = capitalised_fault(name)
                if why:
                    faults.append("%s:%d: function %s %s" % (path, line, name, why))


# Where a room style may be named in a test: each style's own files (by their prefix) and the tables.
STYLE_FILE_PREFIXES = ("square_", "hex_")
STYLE_TABLES = {"src/maze/room_styles.cpp", "src/view/room_style_driver.cpp", "src/app/menu_table.cpp"}
STYLE_TEST = re.compile(r"(?:==|!=)\s*RoomStyle::\w+|RoomStyle::\w+\s*(?:==|!=)|\bcase\s+RoomStyle::")


def check_style_tests(root, faults):
    for folder in ("src", "tools"):
        for path in sources(root, folder):
            if path in STYLE_TABLES or os.path.basename(path).startswith(STYLE_FILE_PREFIXES):
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in STYLE_TEST.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                faults.append("%s:%d: tests a room style by name (ask the style table): %s" %
                              (path, line, match.group(0)))


def check_with_clang_tidy(root, build, faults):
    """The compiler's own reading of the parameters of every function of src/ and tools/ that the build
    compiles (the page's sources are built by Emscripten and counted above)."""
    tidy = shutil.which("clang-tidy")
    if tidy is None:
        faults.append("clang-tidy not found: install it (scripts/setup.sh does) to check a build")
        return
    database = os.path.join(build, "compile_commands.json")
    if not os.path.isfile(database):
        faults.append("%s has no compile_commands.json: configure it first" % build)
        return
    with open(database) as f:
        compiled = {os.path.realpath(entry["file"]) for entry in json.load(f)}
    files = [p for folder in ("src", "tools") for p in sources(root, folder)
             if p.endswith(".cpp") and os.path.realpath(os.path.join(root, p)) in compiled]
    if not files:
        return
    config = "{CheckOptions: [{key: readability-function-size.ParameterThreshold, value: %d}]}" % MAX_PARAMETERS
    run = subprocess.run([tidy, "-p", build, "--quiet", "-header-filter=(src|tools)/",
                          "--checks=-*,readability-function-size", "--config=" + config] + files,
                         cwd=root, capture_output=True, text=True)
    for line in run.stdout.splitlines():
        if "warning:" in line:
            faults.append("clang-tidy: " + line)


# ---- test names ----

# A parameter printed as its bytes ("32-byte object <50-E3 ...>"), or an address ("0x55d1c0a3b2e0").
UNSTABLE_NAME = re.compile(r"\d+-byte object <|(?<![0-9A-Za-z])0x[0-9A-Fa-f]{8,}|<(?:[0-9A-F]{2}[- ]){3,}")
CTEST_LINE = re.compile(r"^\s*Test\s+#\d+:\s+(.*?)\s*$")


def check_test_names(build, faults):
    """Every name that ctest lists in the build folder: no address or byte dump, no repeat."""
    ctest = shutil.which("ctest")
    if ctest is None:
        faults.append("ctest not found: install cmake (scripts/setup.sh does) to check the test names")
        return
    run = subprocess.run([ctest, "-N"], cwd=build, capture_output=True, text=True)
    if run.returncode != 0:
        faults.append("ctest -N failed in %s: %s" % (build, run.stderr.strip()))
        return
    seen = set()
    for line in run.stdout.splitlines():
        match = CTEST_LINE.match(line)
        if not match:
            continue
        name = match.group(1)
        if UNSTABLE_NAME.search(name):
            faults.append("test name holds an address or a byte dump (give the parameters names): %s" % name)
        if name in seen:
            faults.append("test name repeats: %s" % name)
        seen.add(name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--build", help="a configured build folder: also check with clang-tidy")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    faults = []
    check_source_kinds(root, faults)
    check_includes(root, faults)
    check_doubles(root, faults)
    check_parameters(root, faults)
    check_style_tests(root, faults)
    if args.build:
        check_with_clang_tidy(root, os.path.abspath(args.build), faults)
        if os.path.isdir(args.build):
            check_test_names(os.path.abspath(args.build), faults)
    for fault in faults:
        print("check-shape: " + fault, file=sys.stderr)
    if faults:
        return 1
    print("check-shape: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
