#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""The year's spreadsheet file opened in LibreOffice Calc the way the guide
says (UTF-8, ";" between cells, a Czech user's language), converted to a
flat OpenDocument sheet: numbers are numbers, the times of day times, texts
are texts, nothing became a formula and every cell is where it belongs.

    spreadsheet_libreoffice_test.py <spreadsheet_sample>
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "sheets"))
import flat_sheet  # noqa: E402

with tempfile.TemporaryDirectory() as scratch:
    csv = os.path.join(scratch, "oblakan-přehled.csv")
    subprocess.run([sys.argv[1], csv], check=True)
    # Separator 59 (;), text delimiter 34 ("), UTF-8 (76), from line 1,
    # standard cells, language 1029 (Czech).
    rows = next(iter(flat_sheet.tables(flat_sheet.converted(csv, scratch, "CSV:59,34,76,1,,1029")).values()))


def number(value):
    return ("float", value)


def text(value):
    return ("string", value)


def time(value):
    return ("time", value)


empty = None
expected = [
    [text(heading) for heading in ("Měsíc", "Den", "Čas", "Teplota (°C)", "Srážky (mm)", "Počasí", "Poznámky")],
    [number(1), number(15), time("PT07H00M00S"), number(-3.5), number(0.4), text("jasno"), text("ranní mráz")],
    [number(1), number(15), time("PT14H00M00S"), number(2), empty, text("'=1+1"), text("'-mrholení; \"slabé\"")],
    [number(1), empty, empty, empty, empty, empty, text("poznámka psaná rukou; bez data")],
    [number(7), number(4), time("PT21H00M00S"), number(31.2), number(12.5), text("'+bouřka"), text("'@večer")],
    [number(7), number(5), time("PT07H00M00S"), text("?"), text("stopy")],
    [number(12), number(24), time("PT21H00M00S"), number(0), number(10), text("sníh")],
]
got = [[value for value, _ in row] for row in rows]
failures = []
if len(got) != len(expected):
    failures.append("%d rows, not %d: %r" % (len(got), len(expected), got))
for number_of_row, (row, want) in enumerate(zip(got, expected), start=1):
    if len(row) != len(want):
        failures.append("row %d has %d cells, not %d: %r" % (number_of_row, len(row), len(want), row))
        continue
    for column, (cell, wanted) in enumerate(zip(row, want), start=1):
        if cell != wanted:
            failures.append("row %d, column %d: %r, not %r" % (number_of_row, column, cell, wanted))
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("PASS")
