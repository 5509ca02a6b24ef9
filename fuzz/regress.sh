#!/usr/bin/env bash
# Runs one fuzz target once over each input of its seed corpus and of its saved crash inputs,
# without fuzzing: a crash that was fixed stays fixed.
# Usage: fuzz/regress.sh FUZZ_BUILD_DIR NAME
set -euo pipefail
fuzz_dir="$(cd "$(dirname "$0")" && pwd)"
binary="$1/fuzz/$2Fuzz"
inputs=()
for folder in "$fuzz_dir/corpus/$2" "$fuzz_dir/crashes/$2"; do
    [[ -d "$folder" ]] || continue
    while IFS= read -r -d '' file; do inputs+=("$file"); done \
        < <(find "$folder" -type f ! -name '.*' -print0 | sort -z)
done
[[ ${#inputs[@]} -gt 0 ]] || { echo "no inputs for $2"; exit 1; }
echo "$2: ${#inputs[@]} inputs"
# With files as arguments libFuzzer runs each of them once and does not fuzz.
exec "$binary" -rss_limit_mb=3072 -timeout=120 "${inputs[@]}"
