#!/usr/bin/env bash
# Start-up of Pictaro against the one-button frame (time) and the minimal frame (memory) of the
# same toolkit, on a Release build, inside the private test desktop (the first start writes the
# settings; later starts are measured).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPICTARO_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target Pictaro minimal_frame button_frame startup_bench \
    >/dev/null
runs="${1:-15}"
echo "Pictaro against the one-button frame (goal: start at most 1.30):"
tools/test-session.sh build-bench/bench/startup_bench build-bench/Pictaro \
    build-bench/bench/button_frame "$runs"
echo
echo "Pictaro against the minimal frame (goal: peak memory at most 1.25):"
tools/test-session.sh build-bench/bench/startup_bench build-bench/Pictaro \
    build-bench/bench/minimal_frame "$runs"
echo
echo "For reading them: the one-button frame against the minimal frame:"
tools/test-session.sh build-bench/bench/startup_bench build-bench/bench/button_frame \
    build-bench/bench/minimal_frame "$runs"
