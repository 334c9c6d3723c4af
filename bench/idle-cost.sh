#!/usr/bin/env bash
# Idle cost of the main window: the simulator and the program (offscreen)
# on loopback, nothing happening but the front panel's own timers (the LED
# and port-picture reads every 5 s, the 60 ms blink timer). Prints the CPU
# time the program used over the sample, as a share of one core.
#
#   bench/idle-cost.sh [build-dir] [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-${QRX_BUILD_DIR:-$root/build}}" && pwd)"
seconds="${2:-20}"
warmup=3

for f in "$build/qrx5112" "$build/sim/qrx5112-sim"; do
    [ -x "$f" ] || { echo "missing $f: build first (scripts/build.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
sim_pid="" app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

port="$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
mkdir -p "$work/sim-state"
"$build/sim/qrx5112-sim" --listen "udp:127.0.0.1:$port" --data "$root/sim/data" --state "$work/sim-state" \
    > "$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 1 50); do grep -q "listening on" "$work/sim.log" 2>/dev/null && break; sleep 0.1; done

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
CFG

(cd "$work" && HALVIK_REGISTRY="$work/registry.ini" QT_QPA_PLATFORM=offscreen \
    exec "$build/qrx5112" /I127.0.0.1 /Rfennel /Wharbour > "$work/app.log" 2>&1) &
app_pid=$!
sleep "$warmup"
kill -0 "$app_pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/app.log" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz="$(getconf CLK_TCK)"
t0="$(ticks "$app_pid")"; s0="$(ticks "$sim_pid")"; start="$(date +%s.%N)"
sleep "$seconds"
t1="$(ticks "$app_pid")"; s1="$(ticks "$sim_pid")"; end="$(date +%s.%N)"

polls="$(grep -c "Led Status" "$work/app.log" || true)"
awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v hz="$hz" -v a="$start" -v b="$end" -v polls="$polls" 'BEGIN {
    wall = b - a;
    printf "idle sample: %.1f s wall, LED status lines logged so far: %d\n", wall, polls;
    printf "qrx5112:     %.2f s CPU = %.2f %% of one core\n", (t1 - t0) / hz, 100 * (t1 - t0) / hz / wall;
    printf "simulator:   %.2f s CPU = %.2f %% of one core\n", (s1 - s0) / hz, 100 * (s1 - s0) / hz / wall;
}'
