#!/usr/bin/env bash
# Start-up of Pictaro against a minimal frame of the same toolkit, on a Release build, inside
# the private test desktop (the first start writes the settings; later starts are measured).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPICTARO_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target Pictaro minimal_frame startup_bench >/dev/null
tools/test-session.sh build-bench/bench/startup_bench build-bench/Pictaro \
    build-bench/bench/minimal_frame "${1:-15}"
