#!/usr/bin/env bash
# Installs what building, testing and running Kestra Orvalin need on Debian 12, skipping what
# is already there: clang and its runtime for the fuzz targets (tools/fuzz.sh), file for
# CPack's Debian package. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev
    qt6-wayland weston
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    poppler-utils
    # The window tests: Qt styles, GTK's platform theme, an X server and real key events.
    adwaita-qt6 qt6-gtk-platformtheme xvfb xauth xdotool
    # The work-area test: a window manager, a panel (python3 through libX11) and XCB to measure.
    openbox python3 libx11-6 libxcb1-dev
    # The screen reader's walk: the accessibility bus and its Python client.
    at-spi2-core dbus python3-pyatspi
    clang-format clang-tidy
    clang libclang-rt-14-dev
    file
    appstream desktop-file-utils shared-mime-info
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
