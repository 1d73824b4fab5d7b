#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) and runs each for a few seconds on
# its corpus, so that none stops building or starts failing unseen. New inputs a run finds go
# to a scratch folder, never into the corpus in the tree.
# Usage: tools/fuzz.sh [seconds per target, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
jobs=$(nproc)

cmake --preset fuzz -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
targets=()
for corpus in tests/fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
done
# Only the targets and what they link: the tests and the program are not built here.
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
    echo "-- $target (${seconds} s)"
    mkdir -p "$scratch/$target"
    QT_QPA_PLATFORM=offscreen "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
        -print_final_stats=0 "$scratch/$target" "tests/fuzz/corpus/$target" \
        >"$scratch/$target.log" 2>&1 ||
        { tail -n 40 "$scratch/$target.log" >&2; echo "$target failed." >&2; exit 1; }
    grep -E '^Done [0-9]+ runs' "$scratch/$target.log" || true
done
