#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""The year's workbook of workbook_sample opened in LibreOffice Calc, without
a display, and saved as a flat OpenDocument sheet: each record's cell is of
the kind it was written as (numbers, times of day, texts exactly as typed),
no cell became a formula, and a plain mean shows its mark.

    workbook_libreoffice_test.py <command that runs workbook_sample...>
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "sheets"))
import flat_sheet  # noqa: E402

with tempfile.TemporaryDirectory() as scratch:
    # In the scratch folder, where the sample makes its own.
    subprocess.run(sys.argv[1:] + ["oblakan-sešit.xlsx"], check=True, cwd=scratch)
    tables = flat_sheet.tables(flat_sheet.converted(os.path.join(scratch, "oblakan-sešit.xlsx"), scratch))

failures = []
if list(tables) != ["Záznamy", "Přehled", "Dny"]:
    failures.append("sheets %r" % list(tables))
for name, rows in tables.items():
    for number_of_row, row in enumerate(rows, start=1):
        for value, _ in row:
            if value and value[0] == "formula":
                failures.append("%s, row %d: a formula %r" % (name, number_of_row, value[1]))


def f(value):
    return ("float", value)


def s(value):
    return ("string", value)


def t(value):
    return ("time", value)


records = [
    [s("Měsíc"), s("Den"), s("Čas"), s("Teplota (°C)"), s("Srážky (mm)"), s("Počasí"), s("Poznámky")],
    [f(1), f(15), t("PT07H30M00S"), f(-3.5), f(0), s("jasno"), s("1.5.")],
    [f(1), f(15), t("PT14H00M00S"), f(2), s("stopy"), s("=1+1"), s("0001")],
    [f(1), f(15), t("PT21H00M00S"), f(2.5), s("1e3"), s("-mrholení"), s("2,5")],
    [f(1), f(16), s("14"), f(31.25), None, s("@večer"), s("14")],
    [f(1), None, None, None, None, None, s("poznámka psaná rukou; bez data")],
    [f(1), f(17), t("PT07H05M30S"), f(0), f(12.5), s("bez\ufffdplatn\ufffd"), s("_x0041_ a _x005F_")],
    [f(3), None, None, None, None, None, s("Březen: soubor měsíce se nepodařilo přečíst, jeho řádky tu nejsou")],
    [f(7), f(4), t("PT08H00M00S"), f(18), f(0), s("jasno")],
    [f(7), f(4), t("PT15H00M00S"), f(31), None, None, s("bouřka")],
    [f(7), f(4), t("PT22H00M00S"), f(22)],
]
got = [[value for value, _ in row] for row in tables.get("Záznamy", [])]
if len(got) != len(records):
    failures.append("Záznamy: %d rows, not %d" % (len(got), len(records)))
for number_of_row, (row, want) in enumerate(zip(got, records), start=1):
    if row != want:
        failures.append("Záznamy, row %d: %r, not %r" % (number_of_row, row, want))
# The headings keep their line ends; a plain mean shows its mark.
days = tables.get("Dny", [])
if not days or len(days[0]) < 4 or days[0][3] != (s("1. termín\n(°C)"), "1. termín\n(°C)"):
    failures.append("Dny, heading: %r" % (days[0][3:4] if days else None))
sixteenth = next((row for row in days if len(row) > 6 and row[0][0] == s("Leden") and row[1][0] == f(16)), None)
if not sixteenth or sixteenth[6][0] != f(31.3) or not sixteenth[6][1].endswith(" *"):
    failures.append("Dny, 16 January's mean: %r" % (sixteenth[6] if sixteenth else None,))
# A mean short of days says so in words, and stays a number.
year = tables.get("Přehled", [])
january = next((row for row in year if row and row[0][0] == s("Leden")), None)
if not january or len(january) < 9 or january[8][0] != f(10.7) or not january[8][1].endswith(" (neúplný)"):
    failures.append("Přehled, January's mean: %r" % (january[8] if january and len(january) > 8 else None,))
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("PASS")
