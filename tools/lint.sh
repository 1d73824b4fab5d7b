#!/usr/bin/env bash
# Fails on a formatting difference or a clang-tidy finding. clang-format (the root .clang-format)
# checks every tracked *.cpp and *.h; clang-tidy (the checks in the root .clang-tidy) reads the
# program's own sources from the compile database, leaving out tests/, bench/ and tools/: the
# tests use C++20 that clang-tidy 14 cannot parse, and the others never ship.
# Usage: tools/lint.sh [configured build directory, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
build=${1:-build/release}
jobs=$(nproc)

echo "-- clang-format"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror ||
    { echo "Formatting differs: run clang-format -i on the files above." >&2; exit 1; }

echo "-- clang-tidy"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "No $build/compile_commands.json: configure first (cmake --preset release)." >&2
    exit 1
fi
# Tracked files only, so moc and rcc output stays out.
comm -12 <(sed -n "s|^ *\"file\": \"$root/\(.*\)\",\{0,1\}\$|\1|p" "$build/compile_commands.json" |
    sort -u) <(git ls-files | sort) |
    grep -Ev '^(tests|bench|tools)/' |
    xargs -r -P "$jobs" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
    { grep -Ev '^[0-9]+ warnings? generated\.$' || true; } ||
    { echo "clang-tidy found the problems above." >&2; exit 1; }
