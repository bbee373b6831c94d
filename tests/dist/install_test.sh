#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The folder install (the component scripts/run installs): log/ and
# "prázdné logy/" each with the twelve empty month files beside the program,
# and a second install that replaces no month file already there.
# Usage: install_test.sh <build folder> <the program's file name>
set -eu
build=$1
program=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
months="brezen cerven cervenec duben kveten leden listopad prosinec rijen srpen unor zari"
expected=$(for month in $months; do echo "$month.oblak"; done)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

install_folder() {
    cmake --install "$build" --prefix "$prefix" --component folder >/dev/null
}

check_folder() {
    folder=$prefix/$1
    [ -d "$folder" ] || fail "$1/ is missing"
    [ "$(ls -A "$folder" | sort)" = "$expected" ] || fail "$1/ holds: $(ls -A "$folder" | tr '\n' ' ')"
}

install_folder
[ -x "$prefix/$program" ] || fail "the program is not beside the folders"
for folder in "log" "prázdné logy"; do
    check_folder "$folder"
    for month in $months; do
        [ ! -s "$prefix/$folder/$month.oblak" ] || fail "$folder/$month.oblak is not empty"
    done
done

# The user's diary, and a fresh file the user put in place of a template.
printf '15.1.     8:00\r\n' >"$prefix/log/leden.oblak"
printf 'kopie\r\n' >"$prefix/prázdné logy/unor.oblak"
rm "$prefix/log/prosinec.oblak"
install_folder
printf '15.1.     8:00\r\n' | cmp -s - "$prefix/log/leden.oblak" || fail "log/leden.oblak was replaced"
printf 'kopie\r\n' | cmp -s - "$prefix/prázdné logy/unor.oblak" || fail "prázdné logy/unor.oblak was replaced"
check_folder "log"
[ ! -s "$prefix/log/prosinec.oblak" ] || fail "a missing month came back with content"
echo "PASS"
