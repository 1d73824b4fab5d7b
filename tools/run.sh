#!/usr/bin/env bash
# Installs what is missing, builds Kestra Orvalin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target kestra-orvalin
exec ./build/release/app/kestra-orvalin "$@"
