#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Screenshots of the Windows installer's pages under Wine, in Czech and in
# English, in docs/screenshots/windows/: its welcome page, and the page an
# older version shows over a newer one. Makes the installers of this version
# and of 0.9 with scripts/package-windows. As root on Debian, by hand.
# Usage: tools/screenshots/installer_pages.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
output=$repo/docs/screenshots/windows
installer=$("$repo/scripts/package-windows" | tail -n 1)
old_installer=$("$repo/scripts/package-windows" 0.9 | tail -n 1)
scratch=$(mktemp -d)
xvfb=
cleanup() {
    WINEPREFIX=$scratch/wine wineserver -k 2>/dev/null || true
    [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display whose screen Xvfb keeps as a file to cut the pages from.
mkdir -p "$scratch/screen"
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$scratch/screen" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ ! -s $scratch/display ]] || break
    sleep 0.1
done
export DISPLAY=:$(cat "$scratch/display")
. "$repo/scripts/wine-session"

# Waits for the installer's window and saves it as <folder>/<name>.png.
shoot() { # <name> [<folder>]
    local window= geometry _
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Oblakan' 2>/dev/null | head -n 1 || true)
        [[ -z $window ]] || break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "no installer window" >&2; exit 1; }
    # The pointer out of the picture.
    xdotool mousemove 1023 767
    sleep 2
    geometry=$(xdotool getwindowgeometry --shell "$window")
    eval "$geometry"
    python3 "$repo/tools/screenshots/xwd_to_png.py" "$scratch/screen/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
        "${2:-$output}/$1.png"
    echo "${2:-$output}/$1.png"
}

for language in cs_CZ en_US; do
    export LANG=$language.UTF-8 LC_ALL=$language.UTF-8
    rm -rf "$scratch/wine"
    wine_prefix "$scratch/wine"
    short=${language%_*}
    wine "$installer" </dev/null >/dev/null 2>&1 &
    shoot "installer-$short"
    wineserver -k 2>/dev/null || true
    # The newer version installed, the older one's page that names both.
    wine_prefix "$scratch/wine"
    wine "$installer" /S </dev/null >/dev/null 2>&1
    wine "$old_installer" </dev/null >/dev/null 2>&1 &
    shoot "welcome" "$scratch" >/dev/null
    xdotool key Return
    shoot "installer-newer-$short"
    wineserver -k 2>/dev/null || true
done
