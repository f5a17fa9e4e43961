#!/usr/bin/env bash
# Installs what is missing, builds Тремалон into build-release/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# A folder of its own, so that switching between this and test.sh (build/) rebuilds nothing.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release -j"$(nproc)" --target tremalon
exec build-release/app/tremalon "$@"
