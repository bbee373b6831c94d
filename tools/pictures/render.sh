#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Renders the main window's pictures in assets/ from their drawings beside
# them: each at its own size, and at twice that as <name>@2x.png for screens
# scaled to 150 % and more. Needs rsvg-convert (librsvg2-bin) and Liberation
# Sans (fonts-liberation).
# Usage: tools/pictures/render.sh
set -eu
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
# The letters are placed for Liberation Sans's shapes; a stand-in font would
# put them off their pixels.
font=$(fc-match --format '%{family}' 'Liberation Sans:bold')
[ "$font" = "Liberation Sans" ] || { echo "Liberation Sans is not installed (found $font)" >&2; exit 1; }
for name in like licence-badge licence-bubble; do
    rsvg-convert --zoom 1 --output "$assets/$name.png" "$assets/$name.svg"
    rsvg-convert --zoom 2 --output "$assets/$name@2x.png" "$assets/$name.svg"
done
