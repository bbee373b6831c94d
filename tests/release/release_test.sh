#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The release of the commit checked out, made twice by scripts/release from
# two clones: once as it comes, once from a folder with a space and Czech
# letters, with umask 0027, another time zone and the C locale, and later.
# Both must make the same bytes (diffoscope shows where they differ). Of the
# first: SHA256SUMS matches the files, nothing shipped has debug information,
# the installer and the unpacked zip stay within their sizes, 7-Zip and
# Info-ZIP's unzip unpack the zip alike, Czech names and all, and the zip's
# Oblakan, unpacked into a folder with a space and Czech letters and started
# there as a double click starts it, saves a month into its own log\.
#
#   release_test.sh        (as root on Debian, from scripts/test)
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The sizes a download may have, in bytes.
installer_limit=10000000
unpacked_limit=28000000

"$tree/scripts/install-deps" >/dev/null
"$tree/scripts/install-deps" release >/dev/null
commit=$(git -C "$tree" rev-parse HEAD)
release() { # <clone folder>: prints the release folder
    git -c advice.detachedHead=false clone --quiet --no-hardlinks "$tree" "$1" || fail "no clone of $tree"
    git -C "$1" -c advice.detachedHead=false checkout --quiet "$commit" || fail "no $commit in the clone"
    "$1/scripts/release" >"$1.log" 2>&1 || fail "scripts/release in $1: $(tail -n 30 "$1.log")"
    tail -n 1 "$1.log"
}
first=$(release "$scratch/první")
second=$(umask 0027 && TZ=Pacific/Chatham LC_ALL=C release "$scratch/druhý klon")
# Where two files differ: the members whose times, sizes or checksums differ,
# as 7-Zip lists them (for the installer too, which diffoscope reads only as
# bytes), then diffoscope's report, both cut short.
show_difference() { # <file> <file>
    local file
    for file in "$1" "$2"; do
        # A line for each member: its path, size, time and checksum.
        7zz l -slt "$file" | sed '1,/^----------$/d' | awk -F ' = ' '
            $1 == "Path" { path = $2 }
            $1 == "Size" || $1 == "Modified" || $1 == "CRC" { fields = fields "  " $1 " " $2 }
            $0 == "" && path != "" { print path fields; path = ""; fields = "" }' >"$file.members" || true
    done
    diff "$1.members" "$2.members" | head -n 40 >&2 || true
    diffoscope --max-diff-block-lines 20 "$1" "$2" | head -n 200 >&2 || true
}
if ! cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    diff "$first/SHA256SUMS" "$second/SHA256SUMS" >&2 || true
    while read -r _ file; do
        cmp -s "$first/$file" "$second/$file" || show_difference "$first/$file" "$second/$file"
    done <"$first/SHA256SUMS"
    fail "two releases of $commit differ"
fi

cd "$first"
version=$(basename "$first")
files=("oblakan_${version}_amd64.deb" "oblakan-$version-win64.exe" "oblakan-$version-win64.zip")
[[ $(ls) == "$(printf '%s\n' SHA256SUMS "${files[@]}" | sort)" ]] || fail "the release folder holds $(ls)"
[[ $(awk '{print $2}' SHA256SUMS) == "$(printf '%s\n' "${files[@]}")" ]] || fail "SHA256SUMS names $(cat SHA256SUMS)"
sha256sum --check --quiet SHA256SUMS || fail "SHA256SUMS does not match the files"

# What each download unpacks to.
dpkg-deb --extract "${files[0]}" "$scratch/deb"
7zz x -y -o"$scratch/installer" "${files[1]}" >/dev/null
7zz x -y -o"$scratch/zip" "${files[2]}" >/dev/null
# Info-ZIP's unzip, as Debian has it, makes the same names and bytes.
LC_ALL=C.UTF-8 unzip -q "${files[2]}" -d "$scratch/unzip"
diff -r "$scratch/zip" "$scratch/unzip" >&2 || fail "unzip and 7-Zip unpack the zip differently"

for unpacked in "$scratch/deb" "$scratch/installer" "$scratch/zip"; do
    programs=0
    while IFS= read -r -d '' file; do
        case $(file --brief "$file") in
            ELF*) sections=$(readelf --section-headers --wide "$file") ;;
            PE32*) sections=$(x86_64-w64-mingw32-objdump --section-headers "$file") ;;
            *) continue ;;
        esac
        programs=$((programs + 1))
        ! grep -q -E '\.(z?debug|gnu_debuglink)' <<<"$sections" || fail "${file#"$scratch"/} has debug information"
    done < <(find "$unpacked" -type f -print0)
    ((programs > 0)) || fail "no program in ${unpacked#"$scratch"/}"
done

size=$(stat --format=%s "${files[1]}")
((size <= installer_limit)) || fail "the installer is $size bytes"
size=$(find "$scratch/zip" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
((size <= unpacked_limit)) || fail "the unpacked zip is $size bytes"

# One top folder Oblakan: the program with its DLLs and the guide beside log\
# and "prázdné logy\" with their twelve empty months, named in UTF-8 and
# marked so.
[[ $(ls "$scratch/zip") == Oblakan ]] || fail "the zip's top is $(ls "$scratch/zip")"
[[ -s $scratch/zip/Oblakan/navod.html ]] || fail "the zip has no guide"
for folder in log "prázdné logy"; do
    months=$(find "$scratch/zip/Oblakan/$folder" -name '*.oblak' -empty | wc -l)
    ((months == 12)) || fail "the zip's $folder has $months empty months"
done
python3 - "${files[2]}" <<'EOF' || fail "the zip has names not marked as UTF-8"
import sys, zipfile
names = [i for i in zipfile.ZipFile(sys.argv[1]).infolist() if not i.filename.isascii()]
sys.exit(0 if names and all(i.flag_bits & 0x800 for i in names) else 1)
EOF
[[ -d "$scratch/unzip/Oblakan/prázdné logy" ]] || fail "unzip makes $(ls "$scratch/unzip/Oblakan")"

# Unpacked onto a stick, say, and started with a double click: the working
# folder is the program's own, and the diary is the log\ beside it.
. "$tree/scripts/wine-session"
. "$tree/tests/dist/wine_window.sh"
# Wine links the prefix's Documents into the home folder: a home of its own.
export HOME=$scratch/home
mkdir -p "$HOME"
pid=
# wine_session sets its own exit trap; the scratch folder goes too.
wine_session "$scratch/wine-session" || fail "no Wine session"
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; wine_session_end; rm -rf "$scratch"' EXIT
stick="$scratch/Můj disk/Počasí a deník"
mkdir -p "$stick"
cp -r "$scratch/zip/Oblakan" "$stick/"
cd "$stick/Oblakan"
wine oblakan.exe >"$scratch/program.log" 2>&1 &
pid=$!
wait_for_window "$pid"
save_a_line_in_january
check_january log
echo "PASS: release $version of $commit, the same from both clones"
