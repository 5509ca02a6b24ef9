#!/usr/bin/env bash
# Installs what is needed, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --test
tools/ensure-locales.sh

# The fuzz targets need clang and a tree of their own; the tests run them over their inputs.
fuzz=build-fuzz
cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPICTARO_FUZZ=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$fuzz" -j "$(nproc)" --target fuzz_targets

build=build-test
# A throw-away key pair for the self-update: the test build trusts the public half, and the tests
# sign their update builds with the private half. It never leaves the build folder.
keys="$PWD/$build/update-key"
if [[ ! -s "$keys/private.pem" || ! -s "$keys/public.pem" ]]; then
    mkdir -p "$keys"
    openssl ecparam -name prime256v1 -genkey -noout -out "$keys/private.pem"
    openssl ec -in "$keys/private.pem" -pubout -out "$keys/public.pem" 2>/dev/null
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DPICTARO_SANITIZE=ON -DPICTARO_TESTS=ON \
    -DPICTARO_BENCH=ON -DPICTARO_FUZZ_BUILD="$PWD/$fuzz" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DPICTARO_UPDATE_KEY="$keys/public.pem" -DPICTARO_TEST_SIGNING_KEY="$keys/private.pem" \
    >/dev/null
cmake --build "$build" -j "$(nproc)"
# A gui entry that fails is run once more: one hang in about ten full gui runs is not explained
# yet (a test that runs for five minutes ends the entry with every thread's stack); a fault that
# fails twice still fails the run.
tools/test-session.sh ctest --test-dir "$build" --output-on-failure --timeout 1200 \
    --repeat until-pass:2 "$@"
