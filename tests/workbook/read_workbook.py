#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""Reads an .xlsx workbook as the format stores it, with Python's own zip and
XML readers, and writes it as JSON: for each sheet in order its name, the
rows it keeps in view (frozen), its columns' widths and its rows, each cell
as [kind, value]: "number" with the number (and its number format where it
has one of its own), "time" with "H:MM:SS" for a number shown as a time of day, "text" with the text as Excel shows it (its
_xHHHH_ escapes read), "formula" with the formula. Empty cells are null.

    read_workbook.py <workbook.xlsx> <out.json>
"""

import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
RELATIONSHIP = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PACKAGE_RELATIONSHIP = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def unescaped(text):
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda match: chr(int(match.group(1), 16)), text)


def column_number(reference):
    letters = re.match(r"[A-Z]+", reference).group(0)
    number = 0
    for letter in letters:
        number = number * 26 + ord(letter) - ord("A") + 1
    return number - 1


def number_formats(styles):
    """The number format of each style number that has one of its own."""
    custom = {int(f.get("numFmtId")): f.get("formatCode") for f in styles.iter(MAIN + "numFmt")}
    formats = {}
    for number, xf in enumerate(styles.find(MAIN + "cellXfs")):
        code = custom.get(int(xf.get("numFmtId", "0")))
        if code:
            formats[number] = code
    return formats


def cell_value(cell, shared, formats):
    formula = cell.find(MAIN + "f")
    if formula is not None:
        return ["formula", formula.text]
    kind = cell.get("t", "n")
    if kind == "inlineStr":
        return ["text", unescaped("".join(cell.find(MAIN + "is").itertext()))]
    value = cell.find(MAIN + "v")
    if value is None:
        return None
    if kind == "s":
        return ["text", unescaped(shared[int(value.text)])]
    if kind == "str":
        return ["text", unescaped(value.text or "")]
    number = float(value.text)
    code = formats.get(int(cell.get("s", "0")))
    if code and re.search(r"h+:mm", code):
        seconds = round(number * 86400)
        return ["time", "%d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)]
    return ["number", number, code] if code else ["number", number]


def main():
    archive = zipfile.ZipFile(sys.argv[1])
    workbook = ElementTree.fromstring(archive.read("xl/workbook.xml"))
    relationships = ElementTree.fromstring(archive.read("xl/_rels/workbook.xml.rels"))
    targets = {r.get("Id"): r.get("Target") for r in relationships.iter(PACKAGE_RELATIONSHIP + "Relationship")}
    shared = []
    if "xl/sharedStrings.xml" in archive.namelist():
        strings = ElementTree.fromstring(archive.read("xl/sharedStrings.xml"))
        shared = ["".join(item.itertext()) for item in strings.iter(MAIN + "si")]
    formats = number_formats(ElementTree.fromstring(archive.read("xl/styles.xml")))
    sheets = []
    for sheet in workbook.iter(MAIN + "sheet"):
        target = targets[sheet.get(RELATIONSHIP + "id")]
        root = ElementTree.fromstring(archive.read("xl/" + target.lstrip("/").removeprefix("xl/")))
        pane = root.find(".//%spane" % MAIN)
        frozen = int(float(pane.get("ySplit", "0"))) if pane is not None and pane.get("state") == "frozen" else 0
        widths = {}
        for column in root.iter(MAIN + "col"):
            for number in range(int(column.get("min")), int(column.get("max")) + 1):
                widths[number - 1] = float(column.get("width"))
        rows = []
        for row in root.iter(MAIN + "row"):
            number = int(row.get("r")) - 1
            while len(rows) < number:
                rows.append([])
            cells = []
            for cell in row.iter(MAIN + "c"):
                column = column_number(cell.get("r"))
                while len(cells) < column:
                    cells.append(None)
                cells.append(cell_value(cell, shared, formats))
            rows.append(cells)
        sheets.append({"name": sheet.get("name"), "frozen": frozen,
                       "widths": [widths.get(i) for i in range(max(widths) + 1)] if widths else [],
                       "rows": rows})
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(sheets, out, ensure_ascii=False, indent=1)


main()
