#!/bin/sh
# Runs the desktop entry and the AppStream metainfo through their validators.
# Usage: validate.sh FILE.desktop FILE.metainfo.xml
set -eu
desktop=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
