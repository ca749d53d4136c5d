#!/usr/bin/env bash
# Builds and starts the game: a window when there is a display, otherwise headless with a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/game "$@"
else
  shot="${SCREENSHOT:-build/screenshot.png}"
  build/release/app/game --headless --frames "${FRAMES:-600}" --screenshot "$shot" "$@"
  echo "No display: ran headless, screenshot written to $shot"
fi
