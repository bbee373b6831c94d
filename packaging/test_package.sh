#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Builds the Debian package with scripts/package, checks it with lintian,
# installs it on this machine and starts the installed menu entry's command as
# an ordinary user with a fresh home folder:
#  - installed over an older version with apt, it keeps a diary made by the
#    older one byte for byte, and its launcher adds no month over a saved one;
#  - the diary folder appears with its 24 month files and the program runs in it,
#    in the home folder or, on a Czech desktop, in ~/Dokumenty;
#  - a saved month survives the next start, and a log/ that exists is left alone;
#  - a home folder the user cannot write to gives the message and exit status 1
#    and no program, on standard error offscreen and in a box on an X display;
#  - purging the package leaves every diary folder as it is.
# Installing needs root: without it the test is skipped (exit status 77).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=${1:?usage: $0 WORK_FOLDER}

if ((EUID != 0)); then
    echo "skipped: installing the package needs root"
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The build folders are kept between runs; CMake rebuilds what changed.
mkdir -p "$work"
build_package() { # LOG FILE, then scripts/package's arguments; prints the .deb's path
    local log=$1 made
    shift
    made=$("$source_dir/scripts/package" "$@" | tee "$log" | tail -n 1) \
        || fail "scripts/package $* failed: $(tail -n 30 "$log")"
    [[ $made == /*.deb && -f $made ]] || fail "scripts/package $* did not end with the path of a .deb: $made"
    echo "$made"
}
deb=$(build_package "$work/package.log" --build-dir "$work/build") || exit 1
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings in $deb"
version=$(dpkg-deb -f "$deb" Version)
# The same tree as an older version, for the upgrade.
old_version=0.9
old_deb=$(build_package "$work/package-$old_version.log" --build-dir "$work/build-$old_version" "$old_version") || exit 1
[[ $(dpkg-deb -f "$old_deb" Version) == "$old_version" ]] || fail "$old_deb is not version $old_version"
dpkg --compare-versions "$version" gt "$old_version" || fail "$version is not newer than $old_version: no upgrade to test"

# Another run of this test on the machine would install and purge the same package.
exec 9>"${TMPDIR:-/tmp}/oblakan-package-test.lock"
flock -w 600 9 || fail "another run of this test held the package for ten minutes"
if dpkg-query -W -f='${Status}' oblakan 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: an oblakan package is installed on this machine, and the test would remove it"
    exit 77
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/oblakan-package-test.XXXXXX")
chmod 755 "$scratch"
installed=
xvfb=
background=()
cleanup() {
    for pid in "${background[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
    [[ -z $installed ]] || dpkg --purge oblakan >/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
# Stopped from outside, it still removes the package.
trap 'exit 1' HUP INT TERM

desktop_file=/usr/share/applications/example.oblakan.Oblakan.desktop

# What the menu starts, run as nobody with a home folder of its own.
# Read again after each install, as it is the installed version's.
read_menu_command() {
    read -ra command <<<"$(sed -n 's/^Exec=//p' "$desktop_file")"
    ((${#command[@]})) || fail "no Exec line in $desktop_file"
}
nobody=65534
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
chown "$nobody:$nobody" "$runtime"
# It takes the place of the shell it runs in, so that started with & its
# process number is the launcher's, and then the program's; the lock stays here.
as_user() { # HOME, then more VARIABLE=value; runs the menu's command
    local home=$1
    shift
    exec env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" "$@" \
        setpriv --reuid=$nobody --regid=$nobody --clear-groups "${command[@]}" 9>&-
}
# A child that has ended but is not waited for yet still answers kill -0.
alive() { # PID
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    [[ ${stat##*) } != Z* ]]
}
new_home() {
    mkdir -p "$scratch/$1"
    chown "$nobody:$nobody" "$scratch/$1"
    echo "$scratch/$1"
}

# Starts the menu's command offscreen, waits for the launcher to become the
# program, checks the program runs in the diary folder and ends it.
start_and_stop_program() { # HOME, diary folder
    local err=$scratch/launcher.err exe=
    as_user "$1" QT_QPA_PLATFORM=offscreen >/dev/null 2>"$err" &
    local pid=$!
    background+=("$pid")
    for _ in $(seq 150); do
        exe=$(readlink "/proc/$pid/exe" 2>/dev/null || true)
        [[ $exe != /usr/bin/oblakan ]] || break
        alive "$pid" || fail "the launcher ended without starting the program: $(cat "$err")"
        sleep 0.1
    done
    [[ $exe == /usr/bin/oblakan ]] || fail "the program did not start: $(cat "$err")"
    sleep 1
    alive "$pid" || fail "the program ended right after its start: $(cat "$err")"
    [[ $(readlink "/proc/$pid/cwd") == "$2" ]] || fail "the program runs in $(readlink "/proc/$pid/cwd"), not in $2"
    kill "$pid"
    wait "$pid" || true
}

expect_new_diary() { # diary folder
    [[ $(stat -c %u "$1") == "$nobody" ]] || fail "$1 does not belong to the user"
    local folder
    for folder in log "prázdné logy"; do
        diff <(ls "$source_dir/dist/$folder") <(ls "$1/$folder") || fail "$1/$folder has not the month files"
        [[ -z $(find "$1/$folder" -type f ! -empty) ]] || fail "$1/$folder has a month file that is not empty"
    done
    [[ $(find "$1" -type f | wc -l) == 24 ]] || fail "$1 does not hold 24 files: $(find "$1" -type f)"
}

# Names, kinds, sizes, rights, owners and contents of everything in the home folders given.
snapshot() { # HOME FOLDER NAME...
    (cd "$scratch" && find "$@" -printf '%p %y %s %m %u\n' | sort && find "$@" -type f -exec sha256sum {} + | sort)
}

# The older version makes a diary and a month is saved in it; the newer one,
# installed over it as a user would, must keep all of it as it is.
installed=yes
dpkg -i "$old_deb" >"$work/dpkg.log" || fail "dpkg -i $old_deb: $(cat "$work/dpkg.log")"
[[ $(dpkg-query -W -f='${Version}' oblakan) == "$old_version" ]] || fail "version $old_version is not the one installed"
read_menu_command
home=$(new_home upgraded)
diary=$home/Oblakan
start_and_stop_program "$home" "$diary"
expect_new_diary "$diary"
# As the program saves a month: the same lines in its three files, the user's own.
mkdir "$scratch/saved"
printf '%s\r\n' '2.1.     7:00         -5°C       1mm       sněžení       před aktualizací' \
    '3.1.     14:00         0°C       0mm       zataženo       ' >"$scratch/saved/leden.oblak"
for extension in oblak csv txt; do
    cp "$scratch/saved/leden.oblak" "$diary/log/leden.$extension"
    chown "$nobody:$nobody" "$diary/log/leden.$extension"
done
snapshot upgraded >"$scratch/upgrade.before"

newer=$(basename "$deb")
(cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt install -y --no-remove "./$newer") >"$work/apt.log" 2>&1 \
    || fail "apt install ./$newer over $old_version: $(tail -n 30 "$work/apt.log")"
[[ $(dpkg-query -W -f='${Version}' oblakan) == "$version" ]] || fail "version $version is not the one installed after apt install"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/bin/oblakan-start | cmp -s - /usr/bin/oblakan-start \
    || fail "the installed oblakan-start is not the one of $newer"
read_menu_command
start_and_stop_program "$home" "$diary"
for extension in oblak csv txt; do
    cmp "$scratch/saved/leden.oblak" "$diary/log/leden.$extension" \
        || fail "log/leden.$extension changed when the newer version started after the upgrade"
done
snapshot upgraded | diff "$scratch/upgrade.before" - || fail "the upgrade or the newer version's start changed the diary folder"

# The installed package, the newer one from here on.
desktop-file-validate "$desktop_file" || fail "desktop-file-validate $desktop_file"
appstreamcli validate --no-net /usr/share/metainfo/example.oblakan.Oblakan.metainfo.xml \
    || fail "appstreamcli validate"
for size in 48 128 256; do
    file /usr/share/icons/hicolor/${size}x${size}/apps/oblakan.png | grep -q "PNG image data, $size x $size," \
        || fail "no ${size}x${size} PNG icon"
done
[[ -f /usr/share/icons/hicolor/scalable/apps/oblakan.svg ]] || fail "no scalable icon"

# A first start without a documents folder, then a second start.
home=$(new_home plain)
diary=$home/Oblakan
start_and_stop_program "$home" "$diary"
expect_new_diary "$diary"

printf '1.1. 7:00 | -3 °C | 0 mm | jasno | první zápis\r\n' >"$diary/log/leden.oblak"
cp "$diary/log/leden.oblak" "$scratch/leden.saved"
rm "$diary/log/unor.oblak" "$diary/prázdné logy/unor.oblak"
start_and_stop_program "$home" "$diary"
cmp "$scratch/leden.saved" "$diary/log/leden.oblak" || fail "the saved month changed on the second start"
[[ ! -e $diary/log/unor.oblak ]] || fail "the second start added a month to a log/ that existed"
[[ -f "$diary/prázdné logy/unor.oblak" ]] || fail "the second start did not bring back a blank month"

# A Czech desktop's documents folder, as xdg-user-dirs-update makes it.
home=$(new_home czech)
mkdir -p "$home/.config" "$home/Dokumenty"
echo 'XDG_DOCUMENTS_DIR="$HOME/Dokumenty"' >"$home/.config/user-dirs.dirs"
chown -R "$nobody:$nobody" "$home"
start_and_stop_program "$home" "$home/Dokumenty/Oblakan"
expect_new_diary "$home/Dokumenty/Oblakan"
[[ ! -e $home/Oblakan ]] || fail "a diary folder was made in the home folder beside the documents one"

# A home folder the user cannot write to, offscreen: the message on standard error.
home=$scratch/unwritable
mkdir -m 755 "$home"
status=0
(as_user "$home" QT_QPA_PLATFORM=offscreen timeout 30) >/dev/null 2>"$scratch/unwritable.err" || status=$?
[[ $status == 1 ]] || fail "exit status $status, not 1, for a home folder that cannot be written to"
grep -qF "The diary folder could not be set up" "$scratch/unwritable.err" \
    && grep -qF "$home/Oblakan: Permission denied" "$scratch/unwritable.err" \
    || fail "no clear message for a home folder that cannot be written to: $(cat "$scratch/unwritable.err")"
[[ ! -e $home/Oblakan ]] || fail "something was made in the home folder that cannot be written to"

# The same on an X display: a box titled Oblakan waits for the user, and OK ends the launcher.
Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [[ ! -s $scratch/display ]] || break
    sleep 0.1
done
display=:$(cat "$scratch/display")
[[ $display != : ]] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
as_user "$home" DISPLAY="$display" >/dev/null 2>"$scratch/box.err" &
pid=$!
background+=("$pid")
box=
for _ in $(seq 200); do
    box=$(DISPLAY=$display xdotool search --all --pid "$pid" --name '^Oblakan$' 2>/dev/null | head -n 1 || true)
    [[ -z $box ]] || break
    alive "$pid" || fail "the launcher ended without a message box: $(cat "$scratch/box.err")"
    sleep 0.1
done
[[ -n $box ]] || fail "no message box on the X display: $(cat "$scratch/box.err")"
sleep 0.5
alive "$pid" || fail "the launcher did not wait for the message box to be answered"
DISPLAY=$display xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do
    alive "$pid" || break
    sleep 0.1
done
status=0
alive "$pid" && fail "the launcher did not end after OK in its message box"
wait "$pid" || status=$?
[[ $status == 1 ]] || fail "exit status $status, not 1, after the message box"
grep -qF "$home/Oblakan: Permission denied" "$scratch/box.err" || fail "no message on standard error beside the box"
[[ ! -e $home/Oblakan ]] || fail "something was made in the home folder that cannot be written to"

# Purging the package leaves the users' diary folders as they are.
snapshot plain czech upgraded >"$scratch/before"
dpkg --purge oblakan >"$work/dpkg.log"
installed=
[[ ! -e /usr/bin/oblakan-start ]] || fail "the package was not removed"
snapshot plain czech upgraded | diff "$scratch/before" - || fail "purging the package changed a diary folder"
echo "package test passed: $deb"
