#!/bin/sh
# Runs a test program on a headless Wayland compositor of its own (Weston), with its own runtime
# folder and socket, so it neither needs nor touches the desktop the tests are started from.
# Exits 77 (a skip for ctest) only when Weston is not installed.
set -u

if ! command -v weston >/dev/null 2>&1; then
    echo "SKIPPED: weston is not installed (Debian package weston; tools/install-deps.sh installs it)"
    exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/orvalin-wayland.XXXXXX") || exit 1
chmod 700 "$runtime"
socket=kestra-orvalin-test
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --no-config \
    --idle-time=0 --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# The compositor is ready once its socket is there.
tries=0
while [ ! -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ $tries -ge 300 ]; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done

# A Wayland session as a desktop gives it: no X display, no platform forced on Qt. The headless
# compositor has no seat (no keyboard or pointer), which Qt 6.4's text-input support takes for
# granted as a key reaches a text field; the test uses no input method.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    XDG_SESSION_TYPE=wayland QT_IM_MODULE=none "$@"
