#!/usr/bin/env bash
# The long random-input soak: the soak test of the test command, run for many more events.
#   scripts/soak.sh [events] [seed]     (default 100000 events, a random seed)
# Builds the soak into build/soak (ZAVELTO_SOAK_BUILD=<dir> picks another build dir, e.g.
# a sanitizer build) and prints the events, the time taken and the events per second.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
events=${1:-100000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
dir=${ZAVELTO_SOAK_BUILD:-$top/build/soak}

if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target soak_tests >/dev/null

echo "soak: $events events, seed $seed, build $dir"
start=$(date +%s.%N)
status=0
"$dir/tests/soak/soak_tests" --events="$events" --seed="$seed" || status=$?
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$events" \
    'BEGIN { printf "soak: whole process %.2f s, %.0f events/s\n", e - s, n / (e - s) }'
if [[ $status -ne 0 ]]; then
    echo "soak: FAILED (status $status); rerun with: $0 $events $seed" >&2
fi
exit $status
