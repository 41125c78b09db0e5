#!/usr/bin/env bash
# Builds Zavelto twice, plain and with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test in both builds. Fails when either build or any test fails.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" test
jobs=$(nproc)

run_build() {  # name, extra cmake arguments...
    local name=$1; shift
    local dir="$top/build/$name"
    echo "=== $name build ==="
    cmake -S "$top" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    echo "=== $name tests ==="
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

status=0
run_build plain -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
run_build asan -DCMAKE_BUILD_TYPE=Debug -DZAVELTO_SANITIZE=ON -DZAVELTO_BUILD_BENCH=OFF || status=1
if [[ $status -ne 0 ]]; then
    echo "FAILED: see the output above" >&2
fi
exit $status
