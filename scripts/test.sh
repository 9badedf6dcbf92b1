#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# The sources' layout first: a quick failure that says which lines to fix.
"$top/scripts/check-format.sh"
# The tests' build fails on any compiler warning.
QUILLSET_WARNINGS_AS_ERRORS=ON "$top/scripts/build.sh"
build=${QUILLSET_BUILD_DIR:-$top/build}
# The end-to-end form tests serve React and Vue from the build folder, never from the source tree;
# they are installed again only when the lock file changed.
frameworks="$build/frameworks"
mkdir -p "$frameworks"
cp "$top/tests/frameworks/package.json" "$top/tests/frameworks/package-lock.json" "$frameworks/"
if ! cmp -s "$frameworks/package-lock.json" "$frameworks/node_modules/.installed-lock.json"; then
  (cd "$frameworks" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$frameworks/package-lock.json" "$frameworks/node_modules/.installed-lock.json"
fi
export QT_QPA_PLATFORM=offscreen
# The Core layers' tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of their own: those targets alone, so no web engine is built or run under them. Warnings
# do not fail this build: the sanitizers' checks make GCC see array bounds that are not there.
sanitize=${QUILLSET_SANITIZE_BUILD_DIR:-$top/build-sanitize}
cmake -S "$top" -B "$sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLSET_SANITIZE=ON \
  -DQUILLSET_WARNINGS_AS_ERRORS=OFF -DQUILLSET_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$sanitize" --parallel "$(nproc)" --target quillset_core_tests
(cd "$sanitize" && ctest --output-on-failure --parallel "$(nproc)" -L '^(records|storage|playback)$')
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
