#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds (default 60).
# Usage: fuzz.sh [seconds]. Findings land in build/fuzz/findings/<target>/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
dir="$top/build/fuzz"
targets=(load_setup parse_address)
"$top/scripts/install-deps.sh" fuzz

CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAVELTO_BUILD_FUZZ=ON -DZAVELTO_SANITIZE=ON \
    -DZAVELTO_BUILD_TESTS=OFF -DZAVELTO_BUILD_BENCH=OFF
cmake --build "$dir" --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
    corpus="$dir/corpus/$t"
    findings="$dir/findings/$t"
    mkdir -p "$corpus" "$findings"
    echo "=== fuzz_$t for ${seconds}s ==="
    # The stored seeds are read, new finds go to the build's own corpus.
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$top/fuzz/corpus/$t" || status=1
done
[[ $status -eq 0 ]] || echo "FAILED: a fuzz target found a fault; see build/fuzz/findings/" >&2
exit $status
