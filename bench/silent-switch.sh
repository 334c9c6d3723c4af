#!/usr/bin/env bash
# How the program answers its operator while the switch is silent (nothing
# listens on its port), with SNMP v2c and with v3: under a virtual X server it
# clicks the first top-level menu CLICKS times, a second apart, and prints how
# long each menu took to open (the goal: every one within 400 ms), then the
# caption the window system shows for the main window (_NET_WM_NAME; it
# should be the address alone, "127.0.0.1").
#
#   bench/silent-switch.sh [build-dir] [clicks]      # defaults: build 12
#
# The clicks and the watch for the menu's window come from one small process
# (Python with libX11 and libXtst through ctypes), so that starting a program
# per look does not count in the figures. Needs xvfb-run, python3 and x11-utils
# (xprop; it brings libXtst). Run by hand; it prints figures and asserts nothing.
set -euo pipefail

# Inside the virtual X server: one run of the program, measured.
if [ "${1:-}" = "--inside" ]; then
    work="$2" clicks="$3" app="$4" label="$5"
    cd "$work"
    "$app" /I127.0.0.1 /Rpublic /Wprivate > "$work/program-$label.log" 2>&1 &
    pid=$!
    status=0
    python3 - "$clicks" "$label" << 'PY' || status=$?
import ctypes, ctypes.util, sys, time

clicks, label = int(sys.argv[1]), sys.argv[2]
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
ulong, pointer = ctypes.c_ulong, ctypes.c_void_p
x11.XOpenDisplay.restype = pointer
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ulong
x11.XDefaultRootWindow.argtypes = [pointer]
x11.XQueryTree.argtypes = [pointer, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                           ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [pointer, ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [pointer]
x11.XTranslateCoordinates.argtypes = [pointer, ulong, ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ulong)]
x11.XKeysymToKeycode.argtypes = [pointer, ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XFlush.argtypes = [pointer]
x11.XSync.argtypes = [pointer, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [pointer, ctypes.c_int, ctypes.c_int, ctypes.c_int, ulong]
xtst.XTestFakeButtonEvent.argtypes = [pointer, ctypes.c_uint, ctypes.c_int, ulong]
xtst.XTestFakeKeyEvent.argtypes = [pointer, ctypes.c_uint, ctypes.c_int, ulong]


class Attributes(ctypes.Structure):  # XWindowAttributes
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", pointer), ("root", ulong),
                ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ulong), ("backing_pixel", ulong),
                ("save_under", ctypes.c_int), ("colormap", ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", pointer)]


x11.XGetWindowAttributes.argtypes = [pointer, ulong, ctypes.POINTER(Attributes)]
# Windows come and go between two requests: an error about one is no error here.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, pointer, pointer)(lambda d, e: 0)
x11.XSetErrorHandler(ERROR_HANDLER)
dpy = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(dpy)


def top_levels():
    r, p, children, n = ulong(), ulong(), ctypes.POINTER(ulong)(), ctypes.c_uint()
    x11.XQueryTree(dpy, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(children), ctypes.byref(n))
    found = [children[i] for i in range(n.value)]
    if n.value:
        x11.XFree(children)
    return found


def viewable():
    count = 0
    for w in top_levels():
        a = Attributes()
        if x11.XGetWindowAttributes(dpy, w, ctypes.byref(a)) and a.map_state == 2:  # IsViewable
            count += 1
    return count


def name(w):
    text = ctypes.c_char_p()
    if x11.XFetchName(dpy, w, ctypes.byref(text)) and text.value is not None:
        return text.value.decode("utf-8", "replace")
    return ""


main, deadline = None, time.monotonic() + 30
while main is None and time.monotonic() < deadline:
    main = next((w for w in top_levels() if name(w).startswith("127.0.0.1")), None)
    time.sleep(0.1)
if main is None:
    print(f"{label}: the main window did not appear")
    sys.exit(1)
print(f"{label}: main window 0x{main:x}")
# Start-up and the first reads begin, as an operator would see them.
time.sleep(2)
rx, ry, child = ctypes.c_int(), ctypes.c_int(), ulong()
# The first menu's caption sits at the left end of the menu bar.
x11.XTranslateCoordinates(dpy, main, root, 30, 10, ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child))
escape = x11.XKeysymToKeycode(dpy, 0xFF1B)
base = viewable()
times = []
for _ in range(clicks):
    start = time.monotonic()
    xtst.XTestFakeMotionEvent(dpy, -1, rx.value, ry.value, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XSync(dpy, 0)
    took = None
    while time.monotonic() - start < 10:
        if viewable() > base:
            took = (time.monotonic() - start) * 1000
            break
        time.sleep(0.002)
    times.append(took)
    xtst.XTestFakeKeyEvent(dpy, escape, 1, 0)
    xtst.XTestFakeKeyEvent(dpy, escape, 0, 0)
    x11.XSync(dpy, 0)
    closing = time.monotonic()
    while viewable() > base and time.monotonic() - closing < 10:
        time.sleep(0.005)
    rest = 1 - (time.monotonic() - start)
    if rest > 0:
        time.sleep(rest)
shown = ["never" if t is None else f"{t:.0f}" for t in times]
over = sum(1 for t in times if t is None or t > 400)
slowest = "never" if None in times else f"{max(times):.0f} ms"
print(f"{label}: menu opened after (ms): {' '.join(shown)}")
print(f"{label}: slowest {slowest}; over 400 ms: {over} of {clicks}")
PY
    win=$(xwininfo -root -tree | awk '/"127\.0\.0\.1/ { print $1; exit }')
    echo "$label: _NET_WM_NAME = $(xprop -id "$win" _NET_WM_NAME | sed 's/^[^=]*= //')"
    kill -TERM "$pid"
    wait "$pid" || true
    exit "$status"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
clicks="${2:-12}"
app="$build/qrx5112"
[ -x "$app" ] || { echo "no program at $app (build it first)" >&2; exit 1; }
for tool in xvfb-run xwininfo xprop python3; do
    command -v "$tool" > /dev/null || { echo "$tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A loopback port nobody listens on: bound and released a moment ago.
port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export HALVIK_REGISTRY="$work/registry.ini" # none: the device file is read from the working directory
export QT_QPA_PLATFORM=xcb

run() {
    local label="$1" cfg="$2"
    printf '%s' "$cfg" > "$work/127.0.0.1.cfg"
    xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$work" "$clicks" "$app" "$label" || true
}

run v2c "[Program Information]
AgentPort=$port
Version=1
ContextName=
ContextEngineID=
SecurityModel=1
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
"
run v3 "[Program Information]
AgentPort=$port
Version=3
ContextName=
ContextEngineID=
SecurityModel=3
SecurityLevel=1
SecurityName=operator
AuthProtocol=2
PrivProtocol=0
AuthPassword=AuthPhrase1
PrivPassword=
"
echo "silent port: udp:127.0.0.1:$port"
