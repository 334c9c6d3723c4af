#!/usr/bin/env bash
# README command 1: installs what is missing, builds, starts the switch
# simulator on loopback and opens the program against it (the launcher the
# package installs as qrx5112-demo, run on the build). The simulator is
# stopped when the program ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QRX_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
export QRX_APP="$build/qrx5112" QRX_SIM="$build/sim/qrx5112-sim"
export QRX_DEMO_DIR="${QRX_DEMO_DIR:-$root/work-demo}"
exec "$root/packaging/qrx5112-demo"
