#!/usr/bin/env bash
# Builds and runs the whole suite in parallel (pass "asan" or "debug" for another preset).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset="${1:-release}"
scripts/build.sh "$preset"
# Tests never open a real window or sound device.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)" --timeout 300
