#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# As root it installs what is missing with apt-get; otherwise it prints the
# exact command and fails.
set -euo pipefail

PACKAGES=(qt6-base-dev libsnmp-dev snmp snmpd xvfb xauth cmake ninja-build g++ pkg-config
          libgtest-dev libgmock-dev libgl-dev x11-utils scdoc desktop-file-utils lintian
          qt6-charts-dev libqt6opengl6-dev)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get update && sudo $cmd" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$cmd
