#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test in a home folder of its own, emptied first: what the web engine, Qt's standard
# places and the tools a test runs write into a home lands there, never in the real one.
# Usage: in_own_home.sh HOME COMMAND [ARGUMENT...]
set -eu
home=$1
shift
rm -rf "$home"
mkdir -p "$home"
HOME=$home
XDG_CONFIG_HOME=$home/.config
XDG_DATA_HOME=$home/.local/share
XDG_STATE_HOME=$home/.local/state
XDG_CACHE_HOME=$home/.cache
QUILLSET_TEST_HOME=$home
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME QUILLSET_TEST_HOME
exec "$@"
