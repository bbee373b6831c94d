#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Builds the benchmarks in Release in build-bench and runs all nine, each against
# its own floor, printing the ratios. Scratch month files go to
# build-bench/bench-scratch, on the same file system as the source tree. The
# start-up runs offscreen and then on a virtual X server (Xvfb) that
# startup_ratio starts for itself.
#
# Load, save, the figures and the overview run twice: first as the program
# runs, then with freed memory kept inside the process (glibc tunables), which
# takes out what fresh memory costs on a virtual machine that hands freed pages
# back to its host.
#
# Usage: bench/run.sh [START_UP_RUNS [STARTUP_WINDOW...]]   (default 200 runs of each executable)
#
# Each further startup_window (of another build folder: an older commit's, say)
# is started in the same start-up runs, against the same floor.
set -u
runs=${1:-200}
shift $(($# > 0 ? 1 : 0))
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build-bench

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DOBLAKAN_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
cmake --build "$build_dir" -j2 --target startup_ratio startup_window startup_floor bench_load bench_save \
    bench_screens bench_figures bench_overview bench_month_choice bench_report bench_workbook || exit 1

export TMPDIR="$build_dir/bench-scratch"
mkdir -p "$TMPDIR"
bench=$build_dir/bench
warm_memory=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4294967296
status=0

# Google Benchmark runs: ten repetitions in random order, the fastest compared.
run_repeated() {
    "$@" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true --benchmark_color=false || status=1
}

echo "== 1. Start-up, offscreen"
"$bench/startup_ratio" "$runs" "$bench/startup_window" "$bench/startup_floor" "$@" || status=1
echo "== 1. Start-up, on Xvfb: to the first map and to the first paint"
"$bench/startup_ratio" --xvfb "$runs" "$bench/startup_window" "$bench/startup_floor" "$@" || status=1
echo "== 2. Load"
run_repeated "$bench/bench_load"
echo "== 2. Load, freed memory kept in the process"
run_repeated env GLIBC_TUNABLES="$warm_memory" "$bench/bench_load"
echo "== 3. Save"
run_repeated "$bench/bench_save"
echo "== 3. Save, freed memory kept in the process"
run_repeated env GLIBC_TUNABLES="$warm_memory" "$bench/bench_save"
echo "== 4. Screens"
run_repeated "$bench/bench_screens"
echo "== 5. The overview's figures"
run_repeated "$bench/bench_figures"
echo "== 5. The overview's figures, freed memory kept in the process"
run_repeated env GLIBC_TUNABLES="$warm_memory" "$bench/bench_figures"
echo "== 6. Opening the overview"
run_repeated "$bench/bench_overview"
echo "== 6. Opening the overview, freed memory kept in the process"
run_repeated env GLIBC_TUNABLES="$warm_memory" "$bench/bench_overview"
echo "== 7. Choosing another month in the overview"
run_repeated "$bench/bench_month_choice"
echo "== 8. The report for print"
run_repeated "$bench/bench_report"
echo "== 9. The workbook for Excel"
run_repeated "$bench/bench_workbook"
exit $status
