#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Builds the libFuzzer target with clang in build-fuzz and fuzzes the line
# splitter for SECONDS (default 600), starting from the committed seed corpus.
# New inputs go to build-fuzz/corpus, never into fuzz/corpus; a crash is
# written to build-fuzz/ as crash-<hash>. One process, so it takes one core.
# Usage: fuzz/run.sh [SECONDS]
set -eu
seconds=${1:-600}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build-fuzz

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOBLAKAN_GUI=OFF -DBUILD_TESTING=OFF -DOBLAKAN_FUZZ=ON
cmake --build "$build_dir" -j2 --target fuzz_split

mkdir -p "$build_dir/corpus"
cd "$build_dir"
exec ./fuzz/fuzz_split -max_total_time="$seconds" -print_final_stats=1 \
    "$build_dir/corpus" "$source_dir/fuzz/corpus"
