#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# scripts/deb-src-lists on apt lists of both formats, with what a machine may
# have: options in brackets, a mirror, an inline key, the security suite, an
# entry turned off, entries that are sources already, comments, and files apt
# does not read.
# Usage: deb_src_lists_test.sh <deb-src-lists>
set -euo pipefail
converter=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/etc/sources.list.d"
cat >"$scratch/etc/sources.list" <<'EOF'
# The mirror
deb [arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg] file:/srv/mirror/debian bookworm main contrib
  deb file:/srv/mirror/debian-security bookworm-security main
deb-src file:/srv/mirror/debian bookworm main
#deb file:/srv/old/debian buster main
EOF
cat >"$scratch/etc/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: file:/srv/proxy/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# Off for now
Types: deb deb-src
URIs: file:/srv/proxy/debian-security
Suites: bookworm-security
Components: main
Enabled: no
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD3K87ZM18gzyQZJD+w
 -----END PGP PUBLIC KEY BLOCK-----
EOF
cat >"$scratch/etc/sources.list.d/sources-only.sources" <<'EOF'
Types: deb-src
URIs: file:/srv/sources/debian
Suites: bookworm
Components: main
EOF
echo 'deb file:/srv/left/debian bookworm main' >"$scratch/etc/sources.list.d/tools.list.disabled"
echo 'deb file:/srv/extra/apt stable main' >"$scratch/etc/sources.list.d/extra.list"

"$converter" "$scratch/etc/sources.list" "$scratch/etc/sources.list.d" "$scratch/out"

cat >"$scratch/sources.list" <<'EOF'
deb-src [arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg] file:/srv/mirror/debian bookworm main contrib
deb-src file:/srv/mirror/debian-security bookworm-security main
deb-src file:/srv/extra/apt stable main
EOF
cat >"$scratch/oblakan.sources" <<'EOF'
Types: deb-src
URIs: file:/srv/proxy/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: file:/srv/proxy/debian-security
Suites: bookworm-security
Components: main
Enabled: no
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD3K87ZM18gzyQZJD+w
 -----END PGP PUBLIC KEY BLOCK-----

EOF
status=0
diff -u "$scratch/sources.list" "$scratch/out/sources.list" || status=1
diff -u "$scratch/oblakan.sources" "$scratch/out/sources.list.d/oblakan.sources" || status=1
[[ $(ls "$scratch/out/sources.list.d") == oblakan.sources ]] || { echo "FAIL: more files: $(ls "$scratch/out/sources.list.d")"; status=1; }
exit $status
