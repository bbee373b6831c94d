#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Renders the screenshots of the Windows program in docs/screenshots/windows/:
# the tool built for Windows (scripts/configure-windows) and run under Wine, in
# real Win32 windows on a virtual display of its own (scripts/wine-session).
# As root on Debian.
# Usage: tools/screenshots/run-windows.sh [build folder]   (default: build-windows-screenshots)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$repo/build-windows-screenshots}")
"$repo/scripts/configure-windows" "$build" -DOBLAKAN_TOOLS=ON >/dev/null
cmake --build "$build" --target oblakan_screenshots
. "$repo/scripts/wine-session"
wine_session "$build"
output=$repo/docs/screenshots/windows
mkdir -p "$output"
"$build/wine-run" "$build/oblakan_screenshots.exe" "$(winepath -w "$output")"
"$repo/tools/screenshots/report_pages.sh" "$output"
"$repo/tools/screenshots/workbook_page.sh" "$output"
