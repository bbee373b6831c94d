#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The Windows folder install runs on a bare Windows: every DLL that the
# program, its plugins and its DLLs import is either part of every Windows 10
# and 11 or installed beside the program (where Windows looks for a plugin's
# DLLs too), and no DLL is there that nothing needs.
# Usage: windows_imports_test.sh <build folder> <objdump for Windows files>
set -euo pipefail
build=$1
objdump=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" --component folder >/dev/null
cd "$prefix"
for file in oblakan.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll translations/qtbase_cs.qm \
            licence/Oblakan.txt licence/libxlsxwriter.txt licence/zlib.txt; do
    [[ -f $file ]] || fail "$file is not installed"
done

# In System32 of every Windows 10 and 11.
declare -A system
for dll in advapi32 authz comctl32 comdlg32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 mpr msvcrt \
           netapi32 ole32 oleaut32 rpcrt4 setupapi shcore shell32 shlwapi user32 userenv uxtheme version \
           winmm ws2_32 wtsapi32; do
    system[$dll.dll]=1
done

imports() {
    "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]'
}

declare -A beside needed
for dll in *.dll; do
    beside[${dll,,}]=$dll
done
# What the program and its plugins need, and what that needs in turn.
queue=(oblakan.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll)
problems=()
while ((${#queue[@]})); do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(imports "$file"); do
        if [[ -n ${system[$dll]:-} || $dll == api-ms-win-* ]]; then
            continue
        elif [[ -n ${beside[$dll]:-} ]]; then
            if [[ -z ${needed[$dll]:-} ]]; then
                needed[$dll]=1
                queue+=("${beside[$dll]}")
            fi
        else
            problems+=("$file imports $dll, which is neither beside it nor part of Windows")
        fi
    done
done
for dll in "${!beside[@]}"; do
    [[ -n ${needed[$dll]:-} ]] || problems+=("${beside[$dll]} is installed but nothing imports it")
done
while IFS= read -r file; do
    case $file in
        ./oblakan.exe | ./platforms/qwindows.dll | ./styles/qwindowsvistastyle.dll) ;;
        # The user guide, and Qt's Czech translation, which the program loads.
        ./navod.html | ./translations/qtbase_cs.qm) ;;
        # The licences of the program and of the libraries linked into it.
        ./licence/Oblakan.txt | ./licence/libxlsxwriter.txt | ./licence/zlib.txt) ;;
        ./*/*) problems+=("$file is installed and not needed") ;;
        ./*.dll) ;;
        *) problems+=("$file is installed and not needed") ;;
    esac
done < <(find . -path ./log -prune -o -path './prázdné logy' -prune -o -type f -print)
((${#problems[@]} == 0)) || fail "$(printf '\n  %s' "${problems[@]}")"
echo "PASS: $(ls *.dll | tr '\n' ' ')"
