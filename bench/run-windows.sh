#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# As root on Debian: the start-up benchmark of the Windows build under Wine.
# The program's start to its first map and to its first paint is timed
# against a bare window of the same Qt build, also under Wine, run by run
# alternately, by the host's startup_ratio (built here as bench/run.sh builds
# it), and printed as ratios of wall time and peak memory.
#
# Usage: bench/run-windows.sh [RUNS [STARTUP_WINDOW_EXE...]]   (default 50 runs of each)
#
# Each further startup_window.exe, of another Windows build folder (an older
# commit's, say), is timed in the same run against the same floor, with the
# DLLs of its own folder.
set -euo pipefail
runs=${1:-50}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
build=$source_dir/build-bench-windows
cmake -S . -B build-bench -G Ninja -DOBLAKAN_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target startup_ratio
scripts/configure-windows "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DOBLAKAN_BENCH=ON >/dev/null
cmake --build "$build" --target startup_window startup_floor

. scripts/wine-session
wine_session "$build"
# startup_ratio runs a program without arguments: one small script for each.
for program in startup_window startup_floor; do
    printf '#!/bin/sh\nexec "%s/wine-run" "%s/%s.exe"\n' "$build" "$build" "$program" >"$build/$program-under-wine"
    chmod +x "$build/$program-under-wine"
done
others=()
for exe in "${@:2}"; do
    exe=$(realpath "$exe")
    wrapper=$build/window-$((${#others[@]} + 2))-under-wine
    printf '#!/bin/sh\nexec "%s/wine-run" "%s"\n' "$(dirname "$exe")" "$exe" >"$wrapper"
    chmod +x "$wrapper"
    others+=("$wrapper")
done
cd "$build"
# Wine passes no QT_ variable on: the programs draw in real Win32 windows.
echo "== Start-up under Wine, in Win32 windows on a virtual display"
"$source_dir/build-bench/bench/startup_ratio" --wine "$runs" "$build/startup_window-under-wine" \
    "$build/startup_floor-under-wine" "${others[@]}"
