#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The Windows installer end to end, in a fresh Wine prefix of its own, over
# two versions: this build's, and the same tree built as 0.9 by
# scripts/package-windows. 0.9 is installed silently, its Start-menu entry
# started as the shortcut says, the new diary folder found with its 24 empty
# months, and a line saved through the real window; this version installed
# over it leaves exactly its own files, its list entry and both Start-menu
# entries, and the line; 0.9 again is refused silently; while the program
# runs, neither an install nor an uninstall changes anything; and once it is
# closed the silent uninstall removes the program and its entries and leaves
# the diary. Needs the X display that scripts/test-windows starts.
# Usage: installer_test.sh <build folder> <start_menu_entry.exe> <version>
set -euo pipefail
build=$1
entry_reader=$2
version=$3
tree=$(cd "$(dirname "$0")/../../.." && pwd)
scratch=$(mktemp -d)
cleanup() {
    WINEPREFIX=$scratch/wine wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

. "$tree/scripts/wine-session"
. "$tree/tests/dist/wine_window.sh"

# makensis needs a UTF-8 locale for the Czech names (in the C locale it crashes).
LC_ALL=C.UTF-8 cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 \
    || fail "no installer: $(tail -n 20 "$scratch/cpack.log")"
installer=$(ls "$scratch"/package/oblakan-*-win64.exe)
# What this version installs, as CPack staged it for the installer.
staged=$scratch/package/_CPack_Packages/win64/NSIS/oblakan-$version-win64
[[ -f $staged/oblakan.exe ]] || fail "no staged install in $staged"
# The older version, kept between runs in the build folder.
old_version=0.9
"$tree/scripts/package-windows" --build-dir "$build/package-$old_version" "$old_version" >"$scratch/old.log" 2>&1 \
    || fail "no installer of $old_version: $(tail -n 20 "$scratch/old.log")"
old_installer=$(tail -n 1 "$scratch/old.log")

# Wine links the prefix's Documents into the home folder: a home of its own.
export HOME=$scratch/home
mkdir -p "$HOME"
wine_prefix "$scratch/wine"
unix() { winepath -u "$1" 2>/dev/null; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Oblakan'
# A value of the entry in the list of installed programs, read from an export
# of its key (reg query would print it in the console's code page); empty when
# the entry is gone.
value() {
    rm -f "$scratch/entry.reg"
    wine reg export "$key" "$(winepath -w "$scratch/entry.reg")" /y </dev/null >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p" \
        | sed 's/^"\(.*\)"$/\1/; s/\\"/"/g; s/\\\\/\\/g'
}

wine "$old_installer" /S </dev/null >/dev/null 2>&1 || fail "the silent install of $old_version failed (exit status $?)"
programs=$(unix "$(wine cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')")/Programs/Oblakan
[[ -f $programs/oblakan.exe && -f $programs/oblakan-start.exe ]] || fail "the program is not in $programs"
# No diary beside the program, where installs would replace it: the month
# folders are the launcher's templates.
for folder in log "prázdné logy"; do
    [[ ! -e $programs/$folder ]] || fail "the program folder has $folder beside the program"
    [[ $(find "$programs/šablony/$folder" -name '*.oblak' -size 0 | wc -l) == 12 ]] \
        || fail "šablony/$folder does not hold the twelve empty months"
done
menu=$(unix "$(wine cmd /c 'echo %APPDATA%' </dev/null 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
# The program's entry and the guide's, and nothing else of Oblakan's.
entries() { ls -A "$menu" | grep Oblakan || true; }
expected_entries=$(printf '%s\n' "Oblakan.lnk" "Oblakan – návod.lnk" | sort)
check_installed() { # <version>
    [[ $(entries | sort) == "$expected_entries" ]] || fail "the Start menu holds $(entries)"
    for pair in "DisplayName=Oblakan" "DisplayVersion=$1" "Publisher=tým Oblakan" "InstallLocation=$(winepath -w "$programs")"; do
        [[ $(value "${pair%%=*}") == "${pair#*=}" ]] || fail "the list entry's ${pair%%=*} is \"$(value "${pair%%=*}")\""
    done
    [[ $(value QuietUninstallString) == *'uninstall.exe" /S' ]] || fail "no quiet uninstall command"
}
check_installed "$old_version"
[[ -f $programs/test-build.txt ]] || fail "the test build of $old_version has no file of its own to leave behind"
mapfile -t guide < <(wine "$entry_reader" "$(winepath -w "$menu/Oblakan – návod.lnk")" </dev/null 2>/dev/null | tr -d '\r')
((${#guide[@]} == 4)) || fail "the guide's shortcut could not be read"
[[ $(unix "${guide[0]}") == "$programs/navod.html" && -s $programs/navod.html ]] || fail "the guide's entry opens ${guide[0]}"

# The entry as Windows reads it: target, arguments, working folder, and the
# Documents folder the diary belongs in.
mapfile -t shortcut < <(wine "$entry_reader" "$(winepath -w "$menu/Oblakan.lnk")" </dev/null 2>/dev/null | tr -d '\r')
((${#shortcut[@]} == 4)) || fail "the shortcut could not be read"
[[ $(unix "${shortcut[0]}") == "$programs/oblakan-start.exe" ]] || fail "the entry starts ${shortcut[0]}"
[[ -z ${shortcut[1]} ]] || fail "the entry passes arguments: ${shortcut[1]}"
diary=$(unix "${shortcut[3]}")/Oblakan
[[ ! -e $diary ]] || fail "the install made the diary folder already"

# In the background: a launcher that failed would wait for its message box to
# be answered, which wait_for_window sees as a window of the wrong size.
start_entry() {
    (cd "$(unix "${shortcut[2]}")" && wine "${shortcut[0]}" ${shortcut[1]} </dev/null >/dev/null 2>&1 &)
    wait_for_window
}
# Closed as a user closes it, with Alt+F4; with nothing unsaved it asks nothing
# and ends, and the files it held are free again.
close_program() {
    xdotool windowfocus --sync "$window" key alt+F4
    local _
    for _ in $(seq 100); do
        pgrep -f 'Programs.Oblakan.oblakan\.exe' >/dev/null || return 0
        sleep 0.1
    done
    fail "the program did not end when its window was closed"
}
months() { find "$diary/log" "$diary/prázdné logy" -name '*.oblak' -size 0 | wc -l; }

start_entry
[[ $(months) == 24 ]] || fail "the new diary holds $(months) empty months, not 24"
save_a_line_in_january
check_january "$diary/log"
close_program

start_entry
check_january "$diary/log"
close_program

wine "$installer" /S </dev/null >/dev/null 2>&1 || fail "the install of $version over $old_version failed (exit status $?)"
check_january "$diary/log"
[[ $(months) == 23 ]] || fail "after the upgrade the diary holds $(months) other empty months, not 23"
check_installed "$version"
# Exactly this version's files, byte for byte: none of the older one's left.
installed_files() { (cd "$1" && find . -type f ! -name uninstall.exe -print0 | sort -z | xargs -0 sha256sum); }
diff <(installed_files "$staged") <(installed_files "$programs") >&2 || fail "the program folder is not $version's"
[[ -f $programs/uninstall.exe ]] || fail "no uninstaller"

# The state an install or uninstall that was refused must leave as it is:
# with the files' times, since a second install of the same version would
# write the same bytes again, at the time of that install.
state() {
    installed_files "$programs"
    (cd "$programs" && find . -printf '%p %T@\n' | sort)
    entries
    value DisplayVersion
    (cd "$diary" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
state >"$scratch/state"
unchanged() { state | diff "$scratch/state" - >&2 || fail "$1 changed something"; }

status=0
wine "$old_installer" /S </dev/null >/dev/null 2>&1 || status=$?
((status == 2)) || fail "the silent install of $old_version over $version ended with $status, not 2"
unchanged "the refused downgrade"

# While the program runs, silently: nothing changes, and the run says so. The
# list's quiet uninstall command returns at once, from a copy of the
# uninstaller that goes on alone (NSIS's way): its result is seen in place.
start_entry
status=0
wine "$installer" /S </dev/null >/dev/null 2>&1 || status=$?
((status == 2)) || fail "the silent install while the program runs ended with $status, not 2"
unchanged "the install while the program runs"
status=0
wine "$programs/uninstall.exe" /S "_?=$(winepath -w "$programs")" </dev/null >/dev/null 2>&1 || status=$?
((status == 2)) || fail "the silent uninstall while the program runs ended with $status, not 2"
unchanged "the uninstall while the program runs"
check_january "$diary/log"
close_program

# The quiet uninstall command, as the list of installed programs gives it:
# the uninstaller's quoted path and its option.
uninstall=$(value QuietUninstallString)
uninstaller=${uninstall#\"}
uninstaller=${uninstaller%%\"*}
wine "$uninstaller" ${uninstall##*\" } </dev/null >/dev/null 2>&1 || fail "the silent uninstall failed (exit status $?)"
# The uninstaller finishes from a copy of itself in the temporary folder.
for _ in $(seq 100); do
    [[ -e $programs || -n $(value DisplayName) ]] || break
    sleep 0.1
done
[[ ! -e $programs ]] || fail "the program folder is still there: $(ls -A "$programs")"
[[ -z $(entries) ]] || fail "the Start menu still holds $(entries)"
[[ -z $(value DisplayName) ]] || fail "the list of installed programs still has Oblakan"
check_january "$diary/log"
[[ $(months) == 23 ]] || fail "the uninstall changed the diary's empty months"
echo "PASS"
