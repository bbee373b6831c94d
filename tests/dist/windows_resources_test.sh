#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# oblakan.exe is a Windows desktop program as Explorer and the task bar show
# one: no console, the project's icon at every size Windows asks for, the
# product's name and version, and a manifest for Windows 10 and 11, long
# paths and the common controls 6.
# Usage: windows_resources_test.sh <oblakan.exe> <objdump for Windows files> <version>
set -euo pipefail
exe=$1
objdump=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$("$objdump" -p "$exe")
[[ $headers =~ Subsystem[[:space:]]+[0-9]+[[:space:]]+\(Windows\ GUI\) ]] || fail "not a Windows GUI program"

wrestool -x --type=14 "$exe" -o "$scratch/icon.ico" || fail "no icon"
sizes=$(icotool -l "$scratch/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32 .*/\1/p' | tr '\n' ' ')
[[ $sizes == "16 20 24 32 40 48 64 128 256 " ]] || fail "the icon has the sizes: $sizes"

wrestool -x --type=16 --raw "$exe" -o "$scratch/version" || fail "no version information"
# The version's texts: each name (after its lengths) followed by its value.
value() {
    iconv -f UTF-16LE -t UTF-8 "$scratch/version" | tr '\0' '\n' | grep -v '^$' | awk -v key="$1" 'found { print; exit } substr($0, length($0) - length(key) + 1) == key { found = 1 }'
}
for pair in "ProductName=Oblakan" "FileDescription=Oblakan" "ProductVersion=$version" "FileVersion=$version" \
            "CompanyName=tým Oblakan" "OriginalFilename=oblakan.exe"; do
    actual=$(value "${pair%%=*}")
    [[ $actual == "${pair#*=}" ]] || fail "${pair%%=*} is \"$actual\", not \"${pair#*=}\""
done

wrestool -x --type=24 --raw "$exe" -o "$scratch/manifest" || fail "no manifest"
for part in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
            '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>' \
            'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
            '<requestedExecutionLevel level="asInvoker"'; do
    [[ $(tr -s ' \n' ' ' <"$scratch/manifest") == *"$part"* ]] || fail "the manifest lacks $part"
done
echo "PASS"
