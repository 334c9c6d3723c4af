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
app_pid=""
cleanup() {
    if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
# SIGTERM or SIGINT to this script end the program the way closing its window
# does (it removes its temporary folder), then the simulator. The program is
# asked with SIGTERM: after Ctrl+C it has had its SIGINT already, and a second
# one would end it at once.
stop_program() {
    if [ -n "$app_pid" ]; then
        # Under xvfb-run the program is xvfb-run's child; xvfb-run ends with it.
        pkill -TERM -P "$app_pid" -x qrx5112 2>/dev/null || kill -TERM "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ "$1" = INT ]; then exit 130; else exit 143; fi
}
trap 'stop_program TERM' TERM
trap 'stop_program INT' INT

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
    # A session of its own: Ctrl+C must not reach the virtual X server before
    # the program has closed.
    run=(setsid xvfb-run -a "${run[@]}")
fi
# In the background, so that a signal to this script reaches the trap at once.
"${run[@]}" &
app_pid=$!
wait "$app_pid"
