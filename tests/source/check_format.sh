#!/bin/sh
# SPDX-FileCopyrightText: 2026 tým Oblakan
# SPDX-License-Identifier: CC-BY-SA-4.0
#
# Fails, naming the files, when clang-format would change any C++ source.
# Usage: check_format.sh <source folder>
set -eu
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    sources=$(git ls-files '*.cpp' '*.h')
else
    sources=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
[ -n "$sources" ] || { echo "FAIL: no sources found" >&2; exit 1; }
unformatted=
for file in $sources; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted="$unformatted $file"
done
if [ -n "$unformatted" ]; then
    echo "FAIL: clang-format would change:$unformatted" >&2
    exit 1
fi
echo "PASS"
