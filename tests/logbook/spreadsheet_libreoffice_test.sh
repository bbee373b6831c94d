#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The year's spreadsheet file opened in LibreOffice Calc the way the guide
# says (UTF-8, ";" between cells, a Czech user's language), converted to a
# flat OpenDocument sheet: numbers are numbers, the times of day times, texts
# are texts, nothing became a formula and every cell is where it belongs.
# Usage: spreadsheet_libreoffice_test.sh <spreadsheet_sample>
set -eu
sample=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
csv="$scratch/oblakan-přehled.csv"
"$sample" "$csv"
# Separator 59 (;), text delimiter 34 ("), UTF-8 (76), from line 1, standard
# cells, language 1029 (Czech).
# A profile of its own, nothing of the user's read or written.
sheet="$scratch/oblakan-přehled.fods"
HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
    soffice --headless --norestore "-env:UserInstallation=file://$scratch/profile" \
    --infilter="CSV:59,34,76,1,,1029" --convert-to fods --outdir "$scratch" "$csv" >"$scratch/soffice.log" 2>&1 || true
if [ ! -s "$sheet" ]; then
    echo "FAIL: LibreOffice made no sheet of the file:" >&2
    cat "$scratch/soffice.log" >&2
    exit 1
fi
python3 - "$sheet" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

namespaces = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
def attribute(prefix, name):
    return "{%s}%s" % (namespaces[prefix], name)

sheet = ElementTree.parse(sys.argv[1]).find(".//table:table", namespaces)
rows = []
for row in sheet.iterfind("table:table-row", namespaces):
    cells = []
    for cell in row:
        repeat = int(cell.get(attribute("table", "number-columns-repeated"), "1"))
        kind = cell.get(attribute("office", "value-type"))
        if kind == "float":
            value = float(cell.get(attribute("office", "value")))
        elif kind == "time":
            value = cell.get(attribute("office", "time-value"))
        else:
            value = "\n".join("".join(p.itertext()) for p in cell.iterfind("text:p", namespaces))
        if cell.get(attribute("table", "formula")) is not None:
            kind = "formula"
        cells += [(kind, value)] * min(repeat, 8)
    while cells and cells[-1] == (None, ""):
        cells.pop()
    rows.append(cells)

def number(value):
    return ("float", value)
def text(value):
    return ("string", value)
def time(value):
    return ("time", value)
empty = (None, "")
expected = [
    [text(heading) for heading in ("Měsíc", "Den", "Čas", "Teplota (°C)", "Srážky (mm)", "Počasí", "Poznámky")],
    [number(1), number(15), time("PT07H00M00S"), number(-3.5), number(0.4), text("jasno"), text("ranní mráz")],
    [number(1), number(15), time("PT14H00M00S"), number(2), empty, text("'=1+1"), text("'-mrholení; \"slabé\"")],
    [number(1), empty, empty, empty, empty, empty, text("poznámka psaná rukou; bez data")],
    [number(7), number(4), time("PT21H00M00S"), number(31.2), number(12.5), text("'+bouřka"), text("'@večer")],
    [number(7), number(5), time("PT07H00M00S"), text("?"), text("stopy")],
    [number(12), number(24), time("PT21H00M00S"), number(0), number(10), text("sníh")],
]
failures = []
if len(rows) != len(expected):
    failures.append("%d rows, not %d: %r" % (len(rows), len(expected), rows))
for number_of_row, (got, want) in enumerate(zip(rows, expected), start=1):
    if len(got) != len(want):
        failures.append("row %d has %d cells, not %d: %r" % (number_of_row, len(got), len(want), got))
        continue
    for column, (cell, wanted) in enumerate(zip(got, want), start=1):
        if cell != wanted:
            failures.append("row %d, column %d: %r, not %r" % (number_of_row, column, cell, wanted))
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("PASS")
PYTHON
