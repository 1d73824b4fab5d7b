#!/bin/sh
# Runs a command on an X server of its own (Xvfb) with a session bus and the accessibility bus
# (AT-SPI) a screen reader talks to, both of their own:
#   under_a11y_bus.sh command [arguments]
# Exits 77 (a skip for ctest) when Xvfb, dbus-run-session or the accessibility bus launcher is
# not installed.
set -u

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
if [ -z "$launcher" ]; then
    echo "SKIPPED: the accessibility bus is not installed (Debian package at-spi2-core)"
    exit 77
fi
for tool in xvfb-run dbus-run-session; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"
        exit 77
    fi
done

export ORVALIN_A11Y_LAUNCHER="$launcher"
exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- sh -c '
    "$ORVALIN_A11Y_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    "$@"
' sh "$@"
