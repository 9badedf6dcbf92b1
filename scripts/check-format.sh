#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every C++ source and header, and the page agent's script, is laid out as clang-format
# writes it with .clang-format; clang-format names each place that differs and the script fails.
# `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' 'agent/*.js' | xargs -0 clang-format --dry-run --Werror
