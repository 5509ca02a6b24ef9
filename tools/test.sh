#!/usr/bin/env bash
# Installs what is needed, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --test
tools/ensure-locales.sh

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DPICTARO_SANITIZE=ON -DPICTARO_TESTS=ON \
    -DPICTARO_BENCH=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j "$(nproc)"
tools/test-session.sh ctest --test-dir "$build" --output-on-failure --timeout 1200 "$@"
