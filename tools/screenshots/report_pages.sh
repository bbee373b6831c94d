#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Renders the pages of the report the screenshot tool saved in
# <folder>/report.pdf as <folder>/report-1.png, report-2.png, … (pdftoppm,
# from poppler-utils), and removes the PDF.
# Usage: tools/screenshots/report_pages.sh <folder>
set -eu
folder=$1
info=$(pdfinfo "$folder/report.pdf")
pages=$(echo "$info" | sed -n 's/^Pages: *//p')
for page in $(seq "$pages"); do
    pdftoppm -f $page -l $page -singlefile -png -r 100 "$folder/report.pdf" "$folder/report-$page"
    echo "$folder/report-$page.png"
done
rm "$folder/report.pdf"
