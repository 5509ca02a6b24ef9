#!/usr/bin/env bash
# Start-up of Pictaro against a minimal frame of the same toolkit, on a Release build, inside
# the private test desktop (the first start writes the settings; later starts are measured).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPICTARO_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target Pictaro minimal_frame button_frame startup_bench \
    >/dev/null
echo "Pictaro against the minimal frame:"
tools/test-session.sh build-bench/bench/startup_bench build-bench/Pictaro \
    build-bench/bench/minimal_frame "${1:-15}"
echo
echo "For reading it: the minimal frame with one labelled button against the minimal frame:"
tools/test-session.sh build-bench/bench/startup_bench build-bench/bench/button_frame \
    build-bench/bench/minimal_frame "${1:-15}"
