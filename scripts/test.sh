#!/usr/bin/env bash
# Builds and runs the whole suite in parallel (pass "asan" or "debug" for another preset).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset="${1:-release}"
scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)" --timeout 300
