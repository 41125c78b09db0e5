#!/usr/bin/env bash
# Builds Zavelto and starts it on the simulated card, in the current directory: the setup
# file Zavelto.cfg and the card's state ZaveltoCard.bin are kept there.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build/run" -G Ninja -DZAVELTO_BUILD_TESTS=OFF -DZAVELTO_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build/run" --target zavelto-sim zavelto-card
exec "$top/build/run/app/zavelto-sim"
