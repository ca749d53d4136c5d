#!/usr/bin/env bash
# Builds and starts the game: a window when there is a display, otherwise headless with a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/game "$@"
fi
# The screenshot the caller named, else ours.
shot=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[i]}" = "--screenshot" ] && [ $((i + 1)) -lt ${#args[@]} ]; then shot="${args[i + 1]}"; fi
done
extra=()
if [ -z "$shot" ]; then
  shot="${SCREENSHOT:-build/screenshot.png}"
  extra=(--screenshot "$shot")
fi
build/release/app/game --headless --frames "${FRAMES:-600}" "${extra[@]}" "$@"
echo "No display: ran headless, screenshot written to $shot"
