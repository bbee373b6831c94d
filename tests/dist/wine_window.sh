# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Sourced by the tests that drive the Windows program's real window under
# Wine, on the X display of the Wine session, with X key presses. Needs a
# function fail.

# Waits for the window "Oblakan" and sets `window` to it. With a process id,
# fails as soon as that process has ended without one.
wait_for_window() {
    local pid=${1:-} _
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --all --onlyvisible --name '^Oblakan$' 2>/dev/null | head -n 1 || true)
        [[ -z $window ]] || break
        [[ -z $pid ]] || kill -0 "$pid" 2>/dev/null || fail "the program ended without a window"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window called Oblakan appeared"
    # The window with its frame, which Wine draws itself (its windows are not
    # left to an X window manager): a 4 px border and a 23 px caption around
    # the 486 x 479 client area that the window tests check from inside.
    local size=
    for _ in $(seq 50); do
        size=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/^ *Geometry: //p' || true)
        [[ $size != 494x506 ]] || break
        sleep 0.1
    done
    [[ $size == 494x506 ]] || fail "the window is $size with its frame, not 494x506"
}

press() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

write() {
    xdotool type --delay 60 -- "$1"
    sleep 0.1
}

# In the window just started: opens Leden, types one observation, adds it
# and saves, all with the keyboard.
save_a_line_in_january() {
    xdotool windowfocus --sync "$window"
    sleep 0.5
    # The first month button, Leden, has the focus; Space opens its entry screen.
    press space
    write '16'
    press Tab
    write '22:30'
    press Tab
    write '-3,5'
    press Tab
    write '0'
    press Tab
    write 'jasno'
    press Tab
    write 'mraz'
    # From the notes past the list, Uložit and Smazat to Přidat; Space adds.
    press Tab Tab Tab Tab space
    # Back in the day field: past the six fields and the list to Uložit; Enter saves.
    press Tab Tab Tab Tab Tab Tab Tab Return
}

# The bytes that line is saved as, in od's hexadecimal.
january_line_bytes() {
    printf '16.1.     22:30         -3,5\302\260C       0mm       jasno       mraz\r\n' | od -An -tx1
}

# Fails unless the three files of January in the log folder $1 hold that line.
check_january() {
    local file expected actual _
    expected=$(january_line_bytes)
    for _ in $(seq 50); do
        [[ -s $1/leden.txt ]] && break
        sleep 0.1
    done
    for file in leden.oblak leden.csv leden.txt; do
        [[ -f $1/$file ]] || fail "$1/$file is missing"
        actual=$(od -An -tx1 "$1/$file")
        [[ $actual == "$expected" ]] || fail "$1/$file holds$actual"
    done
}
