#!/usr/bin/env bash
# Fails on a formatting difference or a clang-tidy finding. clang-format (the root .clang-format)
# checks every *.cpp and *.h; clang-tidy (the checks in the root .clang-tidy) reads the
# program's own sources from the compile database, leaving out tests/, bench/ and tools/: the
# tests use C++20 that clang-tidy 14 cannot parse, and the others never ship.
# Works in a git checkout and in an unpacked source tarball alike: the sources are found on
# disk, leaving out build trees and hidden folders, so generated files never count.
# Usage: tools/lint.sh [configured build directory, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
build=${1:-build/release}
jobs=$(nproc)

# Every source file of the tree, relative to its root, one to a line, sorted.
sources() {
    find . \( -path ./build -o -path './build-*' -o -name '.*' -a ! -name . \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | LC_ALL=C sort
}

echo "-- clang-format"
sources | tr '\n' '\0' | xargs -0 -r clang-format --dry-run --Werror ||
    { echo "Formatting differs: run clang-format -i on the files above." >&2; exit 1; }

echo "-- clang-tidy"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "No $build/compile_commands.json: configure first (cmake --preset release)." >&2
    exit 1
fi
# The tree's own files only, so moc and rcc output stays out.
comm -12 <(sed -n "s|^ *\"file\": \"$root/\(.*\)\",\{0,1\}\$|\1|p" "$build/compile_commands.json" |
    LC_ALL=C sort -u) <(sources) |
    grep -Ev '^(tests|bench|tools)/' |
    xargs -r -P "$jobs" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
    { grep -Ev '^[0-9]+ warnings? generated\.$' || true; } ||
    { echo "clang-tidy found the problems above." >&2; exit 1; }
