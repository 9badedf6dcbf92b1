#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test command in a D-Bus session of its own, with a home folder of its own, so that it
# never meets the user's keyring or home. The first argument says what Secret Service it finds:
#   unlocked  gnome-keyring-daemon with a login keyring unlocked by a test password
#   refusing  gnome-keyring-daemon with no keyring it may open: every store is refused
#   absent    none at all
# The session starts nothing by itself (no service activation), so "absent" stays absent.
set -eu

if [ "${1:-}" != "--inside" ]; then
  mode=$1
  shift
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cat > "$folder/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$folder</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  status=0
  TEST_FOLDER=$folder dbus-run-session --config-file="$folder/bus.conf" -- "$0" --inside "$mode" "$@" || status=$?
  exit $status
fi

shift
mode=$1
shift
export HOME="$TEST_FOLDER/home" XDG_DATA_HOME="$TEST_FOLDER/data" XDG_CONFIG_HOME="$TEST_FOLDER/config"
export XDG_CACHE_HOME="$TEST_FOLDER/cache" XDG_RUNTIME_DIR="$TEST_FOLDER/run"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_KEYRING_CONTROL
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

case "$mode" in
  unlocked) eval "$(printf test | gnome-keyring-daemon --unlock --components=secrets)" ;;
  refusing) eval "$(gnome-keyring-daemon --start --components=secrets)" ;;
  absent) ;;
  *) echo "with-keyring.sh: unlocked, refusing or absent, not \"$mode\"" >&2; exit 2 ;;
esac
export QUILLSET_TEST_KEYRING="$mode"
exec "$@"
