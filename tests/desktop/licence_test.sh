#!/bin/sh
# Every place that states the licence states the same one, MIT: the LICENSE file, the Debian copyright
# file (whose licence text is LICENSE's), the metainfo, the README and both manual pages. (The About
# box's sentence is tested with the About box, in tests/app.)
# Usage: licence_test.sh SOURCE_DIR
set -u
src=$1
fail=0
complain() { echo "$1" >&2; fail=1; }

head -n 1 "$src/LICENSE" | grep -qx "MIT License" || complain "LICENSE is not the MIT licence"
grep -q "^Copyright (c) [0-9]* the Wendral authors$" "$src/LICENSE" || complain "LICENSE names no copyright holder"
grep -q "<project_license>MIT</project_license>" "$src/data/io.github.wendral.Wendral.metainfo.xml" ||
  complain "the metainfo does not say MIT"
grep -q "MIT licence" "$src/README.md" || complain "the README does not say MIT"
for page in wendral.6 wendral-maze.6; do
  grep -q "free software under the MIT licence" "$src/man/$page" || complain "$page does not say MIT"
done

# debian/copyright: machine-readable, Expat (the MIT licence's name there), with LICENSE's text.
copyright=$src/debian/copyright
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$copyright" ||
  complain "debian/copyright is not machine-readable"
grep -q "^License: Expat$" "$copyright" || complain "debian/copyright does not give the licence as Expat (MIT)"
# The last licence paragraph's text lines, without the one-space indent and the "." of blank lines, are
# LICENSE's from "Permission" on.
words() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
from_copyright=$(awk '/^License: Expat$/ { text = ""; on = 1; next } /^$/ { on = 0 } on { text = text $0 "\n" }
                          END { printf "%s", text }' "$copyright" |
  sed 's/^ //; s/^\.$//' | words)
from_licence=$(sed -n '/^Permission/,$p' "$src/LICENSE" | words)
[ "$from_copyright" = "$from_licence" ] || complain "debian/copyright's Expat text differs from LICENSE"
exit $fail
