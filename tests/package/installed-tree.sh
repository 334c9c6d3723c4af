#!/usr/bin/env bash
# Unpacks the .deb the build made (cpack -G DEB) into a temporary root and
# runs what it installed: the manual pages render, the desktop entry is
# valid, lintian finds no error, and the installed launcher starts the
# installed simulator (which must find its installed data) and the installed
# program, whose LED poll must read "Get: Ok!".
#
#   installed-tree.sh BUILD_DIR
# Exit 77 (skipped) when there is no package, unless QRX_REQUIRE_PACKAGE=1.
set -euo pipefail
build="$1"
shopt -s nullglob
debs=("$build"/qrx5112_*.deb)
if [ ${#debs[@]} -eq 0 ]; then
    if [ "${QRX_REQUIRE_PACKAGE:-0}" = 1 ]; then
        echo "FAIL: no package in $build (cpack -G DEB makes it)"; exit 1
    fi
    echo "SKIP: no package in $build (cpack -G DEB makes it)"; exit 77
fi
deb="${debs[0]}"
root="$(mktemp -d "${TMPDIR:-/tmp}/qrx5112-pkg.XXXXXX")"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

dpkg-deb -x "$deb" "$root"
for f in usr/bin/qrx5112 usr/bin/qrx5112-sim usr/bin/qrx5112-demo usr/bin/qrx5112-viewer usr/share/qrx5112/sim/system.schema \
         usr/share/man/man1/qrx5112.1.gz usr/share/man/man1/qrx5112-sim.1.gz usr/share/man/man1/qrx5112-demo.1.gz \
         usr/share/man/man1/qrx5112-viewer.1.gz \
         usr/share/applications/qrx5112-demo.desktop usr/share/icons/hicolor/scalable/apps/qrx5112.svg \
         usr/share/doc/qrx5112/copyright usr/share/doc/qrx5112/changelog.Debian.gz; do
    [ -e "$root/$f" ] || fail "the package does not install $f"
done
dpkg-deb -f "$deb" Depends | grep -q 'libsnmp' || fail "the package does not depend on the SNMP library"

for page in qrx5112 qrx5112-sim qrx5112-demo qrx5112-viewer; do
    warnings="$(zcat "$root/usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1 || true)"
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
    MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" ||
        fail "manual page $page does not render"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/qrx5112-demo.desktop" || fail "desktop entry"
fi
if command -v lintian >/dev/null; then
    report="$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' || true)"
    echo "$report"
    if echo "$report" | grep -q '^E:'; then fail "lintian reports errors"; fi
fi

# The installed launcher, on an offscreen display, left by the program after
# a few LED polls. The port is one of a random ten free ones' start.
out="$root/demo.out"
port=$((20000 + RANDOM % 30000))
set +e
env -u QRX_APP -u QRX_SIM -u QRX_DEMO_DIR QT_QPA_PLATFORM=offscreen QRX_DEMO_PORT="$port" \
    QRX_EXIT_AFTER_MS=8000 TMPDIR="$root" \
    timeout 60 "$root/usr/bin/qrx5112-demo" >"$out" 2>&1
rc=$?
set -e
cat "$out"
[ "$rc" = 0 ] || fail "the installed demonstration ended with $rc"
grep -q "simulator: listening on udp:127.0.0.1:" "$out" || fail "the installed simulator did not start"
grep -qx "simulator: data from $root/usr/share/qrx5112/sim" "$out" ||
    fail "the installed simulator did not read the installed data"
grep -q "qrx.status: Get: Ok!.*Led Status" "$out" || fail "no good LED read from the installed program"
leftover=("$root"/qrx5112-demo.*)
[ ${#leftover[@]} -eq 0 ] || fail "the launcher left its folder: ${leftover[*]}"
echo "installed tree: passed"
