# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""A file opened in LibreOffice Calc without a display and saved as a flat
OpenDocument sheet, and the cells of that sheet, for the tests that check
what a spreadsheet program makes of the program's exports."""

import os
import subprocess
import xml.etree.ElementTree as ElementTree

NAMESPACES = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def _attribute(prefix, name):
    return "{%s}%s" % (NAMESPACES[prefix], name)


def converted(source, scratch, import_filter=None):
    """`source` as LibreOffice saves it in `scratch`, with a profile of its own
    there (nothing of the user's read or written); exits the test where it
    makes none."""
    environment = dict(os.environ, HOME=scratch, XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                       XDG_CACHE_HOME=os.path.join(scratch, "cache"))
    command = ["soffice", "--headless", "--norestore", "-env:UserInstallation=file://%s/profile" % scratch]
    if import_filter:
        command.append("--infilter=" + import_filter)
    command += ["--convert-to", "fods", "--outdir", scratch, source]
    run = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=100)
    sheet = os.path.join(scratch, os.path.splitext(os.path.basename(source))[0] + ".fods")
    if not os.path.isfile(sheet) or os.path.getsize(sheet) == 0:
        raise SystemExit("FAIL: LibreOffice made no sheet of the file:\n" + run.stdout + run.stderr)
    return sheet


def _shown(cell):
    lines = []
    for paragraph in cell.iterfind("text:p", NAMESPACES):
        line = paragraph.text or ""
        for part in paragraph:
            line += "\n" if part.tag == _attribute("text", "line-break") else "".join(part.itertext())
            line += part.tail or ""
        lines.append(line)
    return "\n".join(lines)


def _cell(cell):
    """[kind, value] of a cell ("float", "time", "string", "formula"), or
    None when empty, and the text it shows."""
    kind = cell.get(_attribute("office", "value-type"))
    if cell.get(_attribute("table", "formula")) is not None:
        value = ("formula", cell.get(_attribute("table", "formula")))
    elif kind == "float":
        value = ("float", float(cell.get(_attribute("office", "value"))))
    elif kind == "time":
        value = ("time", cell.get(_attribute("office", "time-value")))
    elif kind == "string":
        value = ("string", _shown(cell))
    else:
        value = None
    return value, _shown(cell)


def tables(sheet):
    """Each table of the flat sheet by name, in order: its rows (the heading
    rows a printed page repeats among them), each a list of (value, shown) as
    _cell gives them, without the empty cells at their ends or the empty rows
    at the table's end."""
    found = {}
    for table in ElementTree.parse(sheet).iterfind(".//table:table", NAMESPACES):
        rows = []
        for row in table.iterfind(".//table:table-row", NAMESPACES):
            cells = []
            for cell in row.iterfind("table:table-cell", NAMESPACES):
                repeat = int(cell.get(_attribute("table", "number-columns-repeated"), "1"))
                cells += [_cell(cell)] * min(repeat, 20)
            while cells and cells[-1][0] is None:
                cells.pop()
            rows.append(cells)
        while rows and not rows[-1]:
            rows.pop()
        found[table.get(_attribute("table", "name"))] = rows
    return found
