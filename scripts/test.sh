#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# The sources' layout first: a quick failure that says which lines to fix.
"$top/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen

# The Core layers' tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of their own: those targets alone, so no web engine is built or run under them. Warnings
# do not fail this build: the sanitizers' checks make GCC see array bounds that are not there. It
# runs beside the main build and tests, at a lower priority, in a process group of its own that
# ends with this script; its output follows the main tests'.
sanitize=${QUILLSET_SANITIZE_BUILD_DIR:-$top/build-sanitize}
sanitize_log=$(mktemp "${TMPDIR:-/tmp}/quillset-sanitize.XXXXXX")
setsid --wait nice -n 10 bash -c '
  set -euo pipefail
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLSET_SANITIZE=ON \
    -DQUILLSET_WARNINGS_AS_ERRORS=OFF -DQUILLSET_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$2" --parallel "$(nproc)" --target quillset_core_tests
  cd "$2" && ctest --output-on-failure --parallel "$(nproc)" -L "^(records|storage|playback)\$"
' sanitize "$top" "$sanitize" >"$sanitize_log" 2>&1 &
sanitizer=$!
trap 'kill -- -"$sanitizer" 2>/dev/null || true; rm -f "$sanitize_log"' EXIT

build=${QUILLSET_BUILD_DIR:-$top/build}
# The end-to-end form tests serve React and Vue from the build folder, never from the source tree;
# they are installed again only when the lock file changed, beside the build rather than after it.
frameworks="$build/frameworks"
mkdir -p "$frameworks"
cp "$top/tests/frameworks/package.json" "$top/tests/frameworks/package-lock.json" "$frameworks/"
(
  cd "$frameworks"
  if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.installed-lock.json
  fi
) &
installing=$!

# The tests' build fails on any compiler warning.
QUILLSET_WARNINGS_AS_ERRORS=ON "$top/scripts/build.sh"
wait "$installing"
tests=0
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600) || tests=$?

sanitized=0
wait "$sanitizer" || sanitized=$?
echo "== The Core layers' tests under AddressSanitizer and UndefinedBehaviorSanitizer, in $sanitize"
cat "$sanitize_log"
[ "$tests" -eq 0 ] && [ "$sanitized" -eq 0 ]
