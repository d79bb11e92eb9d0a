#!/usr/bin/env bash
# Installs what is missing, builds build/ and starts Tarrow.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
exec ./build/bin/Tarrow "$@"
