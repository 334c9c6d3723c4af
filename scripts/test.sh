#!/usr/bin/env bash
# README command 2: installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QRX_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
# The package, which one test unpacks and runs.
(cd "$build" && cpack -G DEB >/dev/null)
export QRX_REQUIRE_PACKAGE=1
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
