#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Quillset into build/ (or $QUILLSET_BUILD_DIR). QUILLSET_WARNINGS_AS_ERRORS=ON
# makes any compiler warning fail the build, as the tests' run does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLSET_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLSET_WARNINGS_AS_ERRORS="${QUILLSET_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
