#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing.
# Usage: tools/install-deps.sh [extra packages...]
set -euo pipefail

packages=(
    # compiler and build
    build-essential cmake
    # Qt, and Qt's own translations (dialog buttons), loaded at run time
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
    # flag drawings and the GIF writer for the pictures rendered at build time
    iso-flags-svg libgif-dev
    # the fonts the windows' font names are mapped onto
    fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35
    # tests that read the title bar under a real X server (Xvfb, xprop)
    xvfb xauth x11-utils
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "error: these Debian packages are missing: ${missing[*]}" >&2
    echo "Neither root nor sudo is available here. Ask an administrator to run:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "error: could not install ${missing[*]}; install them as root with apt-get." >&2
    exit 1
fi
