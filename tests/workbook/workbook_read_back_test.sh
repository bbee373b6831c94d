#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The year's workbook of workbook_sample read back as the format stores it:
# its sheets, their frozen heading rows and widths, and every cell's kind and
# value, a number a number, a time a time, a text exactly as typed, and no
# formula. Written in a Czech locale, whose decimal comma the C library would
# put into the file's numbers; under Wine, Wine takes its Windows locale from
# the same variable.
# Given a number of rows a sheet has, the records go on over as many sheets
# as they need.
# Usage: workbook_read_back_test.sh <this folder> <rows a sheet has, or "all"> <command that runs workbook_sample...>
set -eu
here=$1
rows=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The Czech locale of the C library, made in the test's own folder.
mkdir "$scratch/locale"
if ! localedef -i cs_CZ -f UTF-8 "$scratch/locale/cs_CZ.UTF-8" >"$scratch/localedef.log" 2>&1; then
    echo "FAIL: no Czech locale could be made (Debian's package locales):" >&2
    cat "$scratch/localedef.log" >&2
    exit 1
fi
# In the scratch folder, where the sample makes its own.
if [ "$rows" = all ]; then
    (cd "$scratch" && LOCPATH="$scratch/locale" LC_ALL=cs_CZ.UTF-8 "$@" rok.xlsx)
else
    (cd "$scratch" && LOCPATH="$scratch/locale" LC_ALL=cs_CZ.UTF-8 "$@" rok.xlsx "$rows")
fi
python3 "$here/read_workbook.py" "$scratch/rok.xlsx" "$scratch/rok.json"
python3 "$here/workbook_expected.py" "$scratch/rok.json" "$rows"
