#!/usr/bin/env bash
# README command 1: installs what is missing, builds, starts the switch
# simulator on loopback and opens the program against it. The simulator is
# stopped when the program ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QRX_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"

port="${QRX_DEMO_PORT:-16161}"
work="${QRX_DEMO_DIR:-$root/work-demo}"
mkdir -p "$work"

sim_pid=""
cleanup() {
    if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

if [ -x "$build/sim/qrx5112-sim" ]; then
    mkdir -p "$work/sim-state"
    "$build/sim/qrx5112-sim" --listen "udp:127.0.0.1:$port" --state "$work/sim-state" > "$work/sim.log" 2>&1 &
    sim_pid=$!
    for _ in $(seq 1 50); do
        grep -q "listening on" "$work/sim.log" 2>/dev/null && break
        sleep 0.1
    done
    echo "simulator: $(head -n1 "$work/sim.log")"
fi

# The host would write a device file per switch; this one points the program
# at the simulator's port with SNMP v2c.
cat > "$work/127.0.0.1.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=1
ContextName=
ContextEngineID=
SecurityModel=1
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
AuthPassword=
PrivPassword=
CFG
cat > "$work/registry.ini" <<REG
[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]
Path=$work/
REG
export HALVIK_REGISTRY="$work/registry.ini"

cd "$work"
# As the host does: the address, then the communities. A parameter after the
# address makes the program read the device file, so the port comes from it.
run=("$build/qrx5112" /I127.0.0.1 /Rfennel /Wharbour)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: running under a virtual X server (xvfb-run); nothing will be visible." >&2
    run=(xvfb-run -a "${run[@]}")
fi
"${run[@]}"
