#!/bin/sh
# Takes the screenshots the AppStream files show (assets/screenshots/<game>.png)
# with the screenshot test, from a built tree (default build/). They are
# published at TAVOLETTE_SCREENSHOT_URL (cmake/TavoletteMenu.cmake).
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
mkdir -p assets/screenshots
cmake --build "$BUILD" --target test_screenshots
TAVOLETTE_SCREENSHOTS="$PWD/assets/screenshots" "$BUILD/bin/test_screenshots"
