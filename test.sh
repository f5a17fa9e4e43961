#!/usr/bin/env bash
# Installs what is missing, builds Тремалон with its tests into build/ and runs the
# whole suite headless. Warnings are errors here, not in run.sh's build.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTREMALON_WERROR=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
