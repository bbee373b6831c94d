#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Renders the first sheet of the workbook the screenshot tool saved in
# <folder>/workbook.xlsx as LibreOffice Calc opens it, printed to a PDF
# without a display and its first page made <folder>/workbook.png (pdftoppm),
# and removes the workbook.
# Usage: tools/screenshots/workbook_page.sh <folder>
set -eu
folder=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A profile of its own, nothing of the user's read or written.
HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
    soffice --headless --norestore "-env:UserInstallation=file://$scratch/profile" \
    --convert-to pdf --outdir "$scratch" "$folder/workbook.xlsx" >"$scratch/soffice.log" 2>&1
pdftoppm -f 1 -l 1 -singlefile -png -r 100 "$scratch/workbook.pdf" "$folder/workbook"
echo "$folder/workbook.png"
rm "$folder/workbook.xlsx"
