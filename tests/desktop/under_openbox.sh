#!/bin/sh
# Runs a test program on an X server of its own (Xvfb) with a window manager (openbox) and a
# 40-pixel panel along the bottom that reserves its height, as a desktop's task bar does:
#   under_openbox.sh WIDTHxHEIGHT program [arguments]
# Exits 77 (a skip for ctest) when Xvfb, openbox or python3 is not installed.
set -u

size=$1
shift
for tool in Xvfb openbox python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"
        exit 77
    fi
done

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orvalin-openbox.XXXXXX") || exit 1
pids=
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    for pid in $pids; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display itself and names it once it listens.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids="$!"
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -ge 100 ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

# No configuration of the user's: openbox's own defaults.
HOME=$work XDG_CONFIG_HOME=$work openbox >"$work/openbox.log" 2>&1 &
pids="$pids $!"
python3 "$here/panel.py" 40 "$work/panel-ready" >"$work/panel.log" 2>&1 &
pids="$pids $!"
tries=0
while [ ! -e "$work/panel-ready" ]; do
    tries=$((tries + 1))
    if [ $tries -ge 300 ]; then
        echo "the window manager or the panel did not start:" >&2
        cat "$work/openbox.log" "$work/panel.log" >&2
        exit 1
    fi
    sleep 0.1
done

"$@"
