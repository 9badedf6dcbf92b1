#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing Quillset need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev libqt6sql6-sqlite qt6-tools-dev qt6-l10n-tools
  qt6-httpserver-dev qt6-websockets-dev libgl-dev qtkeychain-qt6-dev
  gnome-keyring libsecret-tools dbus-daemon
  xvfb xauth imagemagick xdotool sqlite3 openssl
  desktop-file-utils appstream dpkg-dev file lintian man-db clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The end-to-end form tests install their script frameworks with npm, and a test checks the page
# agent's syntax with node; any version will do.
{ command -v npm && command -v node; } >/dev/null || missing+=(nodejs npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
