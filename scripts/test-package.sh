#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh), checks it with lintian (no errors, no warnings),
# installs it with apt-get, runs what it installed from the installed paths, checks that the desktop
# entry, metainfo, manual pages and completion are where desktops, man and bash look for them, and
# removes the package again. Runs as root (CI) or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
id=io.github.wendral.Wendral
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
work=$(mktemp -d)
installed=false
cleanup() {
  if $installed; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq wendral >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "test-package: $*" >&2
  exit 1
}

scripts/package.sh
deb=dist/wendral_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb
[ -f "$deb" ] || fail "scripts/package.sh built no $deb"
echo "== lintian $deb"
# Informational tags and overrides are shown; an error or a warning fails.
report=$(lintian --fail-on none --display-info --show-overrides "$deb") || fail "lintian did not run"
[ -z "$report" ] || echo "$report"
! grep -q '^[EW]:' <<<"$report" || fail "lintian reports errors or warnings"

echo "== apt-get install ./$deb"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --reinstall "./$deb" >/dev/null
installed=true
[ "$(dpkg-query -W -f='${Version}' wendral)" = "$version" ] || fail "wendral $version is not installed"

# The programs answer from the installed paths, the game without any display.
for program in /usr/games/wendral /usr/bin/wendral-maze; do
  [ -x "$program" ] || fail "$program is not installed"
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
  [ "$got" = "$(basename "$program") $version" ] || fail "$program --version printed '$got'"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  /usr/bin/wendral-maze render --style hex --size 160x120 --digits 38371842 --png "$work/maze.png"
# A PNG of 160 x 120 pixels: the signature, then the header's width and height.
[ "$(od -A n -t x1 -N 8 "$work/maze.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "render wrote no PNG"
[ "$(od -A n -t u1 -j 16 -N 8 "$work/maze.png" | tr -s ' ' | sed 's/^ //; s/ $//')" = "0 0 0 160 0 0 0 120" ] ||
  fail "render wrote a PNG of the wrong size"

# Where desktop environments look: the entry, its icon, the metainfo that launches it.
entry=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
[ -f "$entry" ] || fail "$entry is not installed"
[ -f "$metainfo" ] || fail "$metainfo is not installed"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo" >/dev/null
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = /usr/games/wendral ] || fail "the desktop entry runs '$exec_line', not /usr/games/wendral"
[ -f "/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon is not installed"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"

# The manual pages: found by man in section 6, rendered without a single warning.
for page in wendral wendral-maze; do
  file=$(man -w 6 "$page") || fail "man does not find $page(6)"
  [ "$file" = "/usr/share/man/man6/$page.6.gz" ] || fail "$page(6) is $file, not the installed page"
  warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page(6) renders with warnings: $warnings"
done

# bash-completion finds and loads the completion when wendral-maze is first completed.
bash --norc --noprofile -c '
  source /usr/share/bash-completion/bash_completion
  _completion_loader wendral-maze
  complete -p wendral-maze' | grep -q -- '-F _wendral_maze wendral-maze$' ||
  fail "bash-completion does not load the completion of wendral-maze"

echo "== apt-get purge wendral"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq wendral >/dev/null
installed=false
for file in /usr/games/wendral /usr/bin/wendral-maze "$entry" "$metainfo"; do
  [ ! -e "$file" ] || fail "$file is still there after removal"
done
echo "test-package: $deb built, lintian clean, installed, run and removed: ok"
