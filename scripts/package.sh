#!/usr/bin/env bash
# Builds the Debian package dist/wendral_<version>_<arch>.deb with Debian's own tools: debhelper over
# the project's CMake (debian/), run by dpkg-buildpackage on a copy of the source tree, so that the
# tree stays as it was and every package starts from a clean build. Needs the packages that
# scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/wendral"
tar -C "$root" --exclude='./build*' --exclude=./dist --exclude=./.git --exclude='./obj-*' --exclude=./.cache \
    -cf - . | tar -C "$work/wendral" -xf -
(
  cd "$work/wendral"
  DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b
)

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=wendral_${version}_${arch}.deb
mkdir -p dist
printf '*\n' > dist/.gitignore  # nothing built is committed
rm -f dist/wendral_*.deb
cp "$work/$deb" dist/
echo "dist/$deb"
