#!/usr/bin/env bash
# Installs what is missing, checks formatting and clang-tidy (tools/lint.sh), then builds Kestra
# Orvalin with warnings as errors and runs the whole test suite twice: once as released and once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The builds use CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

jobs=$(nproc)
# A user's plain preset build keeps warnings as warnings; here they fail the run.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

cmake --preset release "$werror"
./tools/lint.sh build/release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset sanitize "$werror"
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
