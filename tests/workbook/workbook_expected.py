#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""Checks the workbook of workbook_sample, as read_workbook.py wrote it to the
JSON file given, against what the sample's year holds; with a number of rows
a sheet has, the records on as many sheets "Záznamy", "Záznamy 2", ... as
they need, each with the heading row.

    workbook_expected.py <workbook.json> <rows a sheet has, or "all">
"""

import json
import sys


def number(value, number_format=None):
    return ["number", value] + ([number_format] if number_format else [])


def text(value):
    return ["text", value]


def time(value):
    return ["time", value]


READING = "0.0"
COUNT = "0"
RECORDS = [
    [text(heading) for heading in ("Měsíc", "Den", "Čas", "Teplota (°C)", "Srážky (mm)", "Počasí", "Poznámky")],
    [number(1), number(15), time("7:30:00"), number(-3.5), number(0), text("jasno"), text("1.5.")],
    [number(1), number(15), time("14:00:00"), number(2), text("stopy"), text("=1+1"), text("0001")],
    [number(1), number(15), time("21:00:00"), number(2.5), text("1e3"), text("-mrholení"), text("2,5")],
    [number(1), number(16), text("14"), number(31.25), None, text("@večer"), text("14")],
    [number(1), None, None, None, None, None, text("poznámka psaná rukou; bez data")],
    [number(1), number(17), time("7:05:30"), number(0), number(12.5), text("bez\ufffdplatn\ufffd"),
     text("_x0041_ a _x005F_")],
    [number(3), None, None, None, None, None, text("Březen: soubor měsíce se nepodařilo přečíst, jeho řádky tu nejsou")],
    [number(7), number(4), time("8:00:00"), number(18), number(0), text("jasno")],
    [number(7), number(4), time("15:00:00"), number(31), None, None, text("bouřka")],
    [number(7), number(4), time("22:00:00"), number(22)],
]
# The year table's rows of January, March (which could not be read) and the year.
YEAR_HEADINGS = ["Měsíc", "Dnů", "Záznamy", "Dny s\nodečtem\nteploty", "Nejnižší\nteplota (°C)",
                 "Den nejnižší\nteploty", "Nejvyšší\nteplota (°C)", "Den nejvyšší\nteploty", "Průměrná\nteplota (°C)",
                 "Dny s\nodečtem\nsrážek", "Srážky\ncelkem (mm)", "Nejvíc\nsrážek za\nden (mm)", "Den nejvíc\nsrážek",
                 "Dny se\nsrážkami\n≥ 0,1 mm", "Dny se\nsrážkami\n≥ 1 mm", "Dny se\nsrážkami\n≥ 10 mm", "Dny se\nstopami",
                 "Mrazové\ndny", "Ledové\ndny", "Letní\ndny", "Tropické\ndny", "Tropické\nnoci", "Arktické\ndny",
                 "Nečitelné\núdaje"]
INCOMPLETE_MEAN = '0.0" (neúplný)"'
# January's days' means, as shown: 15th (−3.5 + 2 + 2 · 2.5) / 4 = 0,875, 0,9;
# 16th 31,25 alone, 31,3; 17th 0: (0,9 + 31,3 + 0) / 3 = 10,73, short of days.
YEAR_ROWS = {
    1: [text("Leden"), number(31, COUNT), number(5, COUNT), number(3, COUNT),
        number(-3.5, READING), text("15."), number(31.3, READING), text("16."), number(10.7, INCOMPLETE_MEAN),
        number(2, COUNT), number(12.5, READING), number(12.5, READING), text("17."), number(1, COUNT),
        number(1, COUNT), number(1, COUNT), number(1, COUNT), number(1, COUNT), number(0, COUNT), number(1, COUNT),
        number(1, COUNT), number(1, COUNT), number(0, COUNT), number(2, COUNT)],
    3: [text("Březen (nepřečteno)")],
    # July's 4th: (18 + 31 + 2 · 22) / 4 = 23,25, 23,3; the year the mean of its months' (10,7 + 23,3) / 2.
    13: [text("Rok (chybí Únor–Červen, Srpen–Prosinec)"), number(365, COUNT), number(8, COUNT), number(4, COUNT),
         number(-3.5, READING), text("15. 1."), number(31.3, READING), text("16. 1."),
         number(17.0, INCOMPLETE_MEAN), number(3, COUNT), number(12.5, READING), number(12.5, READING),
         text("17. 1."), number(1, COUNT), number(1, COUNT), number(1, COUNT), number(1, COUNT), number(1, COUNT),
         number(0, COUNT), number(2, COUNT), number(2, COUNT), number(1, COUNT), number(0, COUNT),
         number(2, COUNT)],
}
DAY_HEADINGS = ["Měsíc", "Den", "Termíny", "1. termín\n(°C)", "2. termín\n(°C)", "3. termín\n(°C)", "Průměr\n(°C)",
                "Nejnižší\n(°C)", "Nejvyšší\n(°C)", "Srážky\n(mm)", "Počasí", "Poznámky"]
# Rows by month and day; a plain mean keeps its mark in its number format.
DAY_ROWS = {
    ("Leden", 1): [text("Leden"), number(1), text("bez záznamu")],
    # 0 mm and a trace: the day's precipitation is a trace, written as the window writes it.
    ("Leden", 15): [text("Leden"), number(15), text("7, 14, 21 h"), number(-3.5, READING), number(2, READING),
                    number(2.5, READING), number(0.9, READING), number(-3.5, READING), number(2.5, READING),
                    text("st."), text("jasno; =1+1; -mrholení"), text("1.5.; 0001; 2,5")],
    ("Leden", 16): [text("Leden"), number(16), text("7, 14, 21 h"), None, number(31.3, READING), None,
                    number(31.3, '0.0" *"'), number(31.3, READING), number(31.3, READING), None, text("@večer"),
                    text("14")],
    ("Červenec", 4): [text("Červenec"), number(4), text("8, 15, 22 h"), number(18, READING), number(31, READING),
                      number(22, READING), number(23.3, READING), number(18, READING), number(31, READING),
                      number(0, READING), text("jasno"), text("bouřka")],
}

failures = []


def same(got, want):
    if want is None or got is None:
        return got == want
    if got[0] != want[0] or len(got) != len(want):
        return False
    if want[0] == "number":
        # As shown, exactly: 10.7, not 10.708333333333334 nor 10.700000000000001.
        return got[1] == want[1] and got[2:] == want[2:]
    return got == want


def check_row(where, got, want):
    while got and got[-1] is None:
        got = got[:-1]
    if len(got) != len(want) or not all(same(g, w) for g, w in zip(got, want)):
        failures.append("%s: %r, not %r" % (where, got, want))


sheets = json.load(open(sys.argv[1], encoding="utf-8"))
per_sheet = len(RECORDS) if sys.argv[2] == "all" else int(sys.argv[2])
# The records' rows under one heading, after the heading of each sheet of them.
record_sheets = -(-(len(RECORDS) - 1) // (per_sheet - 1))
wanted_names = ["Záznamy"] + ["Záznamy %d" % n for n in range(2, record_sheets + 1)] + ["Přehled", "Dny"]
names = [sheet["name"] for sheet in sheets]
if names != wanted_names:
    failures.append("sheets %r, not %r" % (names, wanted_names))
for sheet in sheets:
    if sheet["frozen"] != 1:
        failures.append("%s: %d rows frozen, not its heading row" % (sheet["name"], sheet["frozen"]))
    headings = len(sheet["rows"][0])
    if len(sheet["widths"]) != headings or not all(width and width >= 5 for width in sheet["widths"]):
        failures.append("%s: widths %r for %d columns" % (sheet["name"], sheet["widths"], headings))
    for number_of_row, row in enumerate(sheet["rows"], start=1):
        for cell in row:
            if cell and cell[0] == "formula":
                failures.append("%s, row %d: a formula %r" % (sheet["name"], number_of_row, cell[1]))
if names == wanted_names:
    year, days = sheets[-2:]
    records = []
    for sheet in sheets[:-2]:
        if len(sheet["rows"]) > per_sheet:
            failures.append("%s: %d rows, more than %d" % (sheet["name"], len(sheet["rows"]), per_sheet))
        check_row("%s, headings" % sheet["name"], sheet["rows"][0], RECORDS[0])
        records += sheet["rows"][1:]
    if len(records) != len(RECORDS) - 1:
        failures.append("Záznamy: %d rows, not %d" % (len(records), len(RECORDS) - 1))
    for number_of_row, (got, want) in enumerate(zip(records, RECORDS[1:]), start=2):
        check_row("Záznamy, row %d" % number_of_row, got, want)

    check_row("Přehled, headings", year["rows"][0], [text(heading) for heading in YEAR_HEADINGS])
    for row, want in YEAR_ROWS.items():
        check_row("Přehled, row %d" % (row + 1), year["rows"][row], want)
    check_row("Přehled, note", year["rows"][-2], [text("Údaje jsou z uložených měsíců.")])
    check_row("Přehled, incomplete means", year["rows"][-1],
              [text("Průměr označený „neúplný“ má měsíc, jemuž chybí teplota víc než 5 dnů nebo víc než 3 dny za "
                    "sebou (pravidlo Světové meteorologické organizace), a rok, v němž některý měsíc průměr nemá "
                    "nebo ho má neúplný.")])

    check_row("Dny, headings", days["rows"][0], [text(heading) for heading in DAY_HEADINGS])
    by_day = {}
    for row in days["rows"][1:]:
        if len(row) >= 2 and row[1]:
            by_day[(row[0][1], row[1][1])] = row
    for (month, day), want in DAY_ROWS.items():
        check_row("Dny, %s %d" % (month, day), by_day.get((month, day), []), want)
    # Months with records, day by day: January's 31 and July's 31; March named.
    months = [row[0][1] for row in days["rows"][1:] if row and row[0]]
    if months.count("Leden") != 31 or months.count("Červenec") != 31 or "Únor" in months:
        failures.append("Dny: months %r" % sorted(set(months)))
    check_row("Dny, March", next((row for row in days["rows"] if row and row[0] == text("Březen")), []),
              [text("Březen"), None, text("soubor měsíce se nepodařilo přečíst, jeho dny nejsou známy")])
    check_row("Dny, note", days["rows"][-1],
              [text("* průměr odečtů dne: den nemá odečet ve všech třech klimatologických termínech")])
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("PASS")
