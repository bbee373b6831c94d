#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Renders the screenshots in docs/screenshots/ offscreen, the pages of the
# overview's report, and its workbook's first sheet as LibreOffice Calc opens it.
# Usage: tools/screenshots/run.sh [build folder]   (default: build-screenshots)
set -eu
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$repo/build-screenshots}
cmake -S "$repo" -B "$build" -G Ninja -DOBLAKAN_TOOLS=ON >/dev/null
cmake --build "$build" --target oblakan_screenshots
# On a screen as wide as the overview opens on, its year table whole.
QT_QPA_PLATFORM="offscreen:configfile=$repo/tools/screenshots/screen.json" "$build/tools/screenshots/oblakan_screenshots" "$repo/docs/screenshots"
"$repo/tools/screenshots/report_pages.sh" "$repo/docs/screenshots"
"$repo/tools/screenshots/workbook_page.sh" "$repo/docs/screenshots"
