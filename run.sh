#!/usr/bin/env bash
# Installs what is missing, builds Тремалон and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTREMALON_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target tremalon
exec build/app/tremalon "$@"
