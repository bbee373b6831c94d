#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The installed Windows program, copied anywhere, started under Wine in a
# folder holding log\: its window shows, and a line typed into it with real
# key presses is saved to the month's three files, byte for byte. Needs the
# Wine session and the X display that scripts/test-windows starts.
# Usage: windows_program_test.sh <build folder> <wine>
set -euo pipefail
build=$1
wine=$2
scratch=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)
pid=
cleanup() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/install" --component folder >/dev/null
# Elsewhere than it was installed, in a folder with a space and Czech letters;
# the diary is the working folder, apart from the program.
program="$scratch/Moje programy/Oblakan č"
mkdir -p "$program" "$scratch/deník"
cp -r "$scratch/install/." "$program"
rm -r "$program/log" "$program/prázdné logy"
cp -r "$scratch/install/log" "$scratch/deník/log"

. "$here/wine_window.sh"
cd "$scratch/deník"
"$wine" "$program/oblakan.exe" >"$scratch/out.log" 2>&1 &
pid=$!
wait_for_window "$pid"
save_a_line_in_january
check_january log
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/out.log")"
echo "PASS"
