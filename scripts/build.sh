#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Quillset into build/ (or $QUILLSET_BUILD_DIR). QUILLSET_WARNINGS_AS_ERRORS=ON
# makes any compiler warning fail the build, as the tests' run does; left unset, the build folder
# keeps what it had, so starting the program after the tests does not build everything again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLSET_BUILD_DIR:-$top/build}
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ -n "${QUILLSET_WARNINGS_AS_ERRORS:-}" ]; then
  options+=(-DQUILLSET_WARNINGS_AS_ERRORS="$QUILLSET_WARNINGS_AS_ERRORS")
fi
cmake -S "$top" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
