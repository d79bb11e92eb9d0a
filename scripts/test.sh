#!/usr/bin/env bash
# Installs what is missing, builds build-test/ with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON
cmake --build build-test --parallel "$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --parallel "$(nproc)" "$@"
