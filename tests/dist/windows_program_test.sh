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

cd "$scratch/deník"
"$wine" "$program/oblakan.exe" >"$scratch/out.log" 2>&1 &
pid=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --all --pid "$pid" --name '^Oblakan$' 2>/dev/null | head -n 1 || true)
    [[ -z $window ]] || break
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/out.log")"
    sleep 0.1
done
[[ -n $window ]] || window=$(xdotool search --all --onlyvisible --name '^Oblakan$' | head -n 1 || true)
[[ -n $window ]] || fail "no window called Oblakan appeared"
# The window with its frame, which Wine draws itself (its windows are not
# left to an X window manager): a 4 px border and a 23 px caption around the
# 486 x 479 client area that the window tests check from inside.
for _ in $(seq 50); do
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    [[ $size != 494x506 ]] || break
    sleep 0.1
done
[[ $size == 494x506 ]] || fail "the window is $size with its frame, not 494x506"

keys() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}
xdotool windowfocus --sync "$window"
sleep 0.5
# The first month button, Leden, has the focus; Space opens its entry screen.
keys space
xdotool type --delay 60 '16'
keys Tab
xdotool type --delay 60 '22:30'
keys Tab
xdotool type --delay 60 -- '-3,5'
keys Tab
xdotool type --delay 60 '0'
keys Tab
xdotool type --delay 60 'jasno'
keys Tab
xdotool type --delay 60 'mraz'
# From the notes past the list, Uložit and Smazat to Přidat; Space adds.
keys Tab Tab Tab Tab space
# Back in the day field: past the six fields and the list to Uložit; Enter saves.
keys Tab Tab Tab Tab Tab Tab Tab Return

expected=$(printf '16.1.     22:30         -3,5\302\260C       0mm       jasno       mraz\r\n' | od -An -tx1)
for _ in $(seq 50); do
    [[ -s log/leden.txt ]] && break
    sleep 0.1
done
for file in leden.oblak leden.csv leden.txt; do
    [[ -f log/$file ]] || fail "log/$file is missing"
    actual=$(od -An -tx1 "log/$file")
    [[ $actual == "$expected" ]] || fail "log/$file holds$actual"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/out.log")"
echo "PASS"
