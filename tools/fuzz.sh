#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz) and runs each for SECONDS (default 300). New
# inputs that reach new code go to build-fuzz/corpus/<Name>/; inputs that make a target fail
# are saved in fuzz/crashes/<Name>/, to be kept once the fault is mended.
# Usage: tools/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-300}"
shift || true
build=build-fuzz
tools/install-deps.sh --test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPICTARO_FUZZ=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j 2 --target fuzz_targets

names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    for source in fuzz/*Fuzz.cpp; do
        name=$(basename "$source" .cpp)
        names+=("${name%Fuzz}")
    done
fi

summary=()
for name in "${names[@]}"; do
    work="$build/corpus/$name"
    mkdir -p "$work" "fuzz/crashes/$name" "fuzz/corpus/$name"
    log="$build/fuzz-$name.log"
    echo "== $name: $seconds s"
    status=0
    # The first folder gets what the run finds; the seeds are only read.
    "$build/fuzz/${name}Fuzz" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=3072 \
        -print_final_stats=1 -artifact_prefix="fuzz/crashes/$name/" \
        "$work" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo '?')
    summary+=("$name: $runs runs, $cov, exit $status")
    [[ $status -eq 0 ]] || tail -40 "$log"
done
printf '%s\n' "${summary[@]}"
