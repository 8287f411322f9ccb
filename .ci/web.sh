#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web edition (Emscripten) and tests it in headless Chromium
# against the native program built by the default preset: sessions typed and
# pasted into the page, raw inputs fed to both, the page's controls,
# accessibility and privacy. Leaves a screenshot of a finished run in
# build/web-tests/. Needs root for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake g++ make libgtest-dev python3 emscripten chromium
# Some Node builds bring their own npm; Debian's come as two packages.
command -v node >/dev/null || install_missing nodejs
command -v npm >/dev/null || install_missing npm

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-8}

echo "== native program for comparison"
cmake --preset default >/dev/null
cmake --build --preset default --target zpti --parallel "$jobs"

echo "== npm ci"
(cd web && npm ci --no-audit --no-fund)

echo "== web build"
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --workflow --preset web

echo "== browser tests (node $(node --version), $(chromium --version 2>/dev/null | head -n 1))"
cd web
node --test tests/line_discipline.test.js tests/session.test.js tests/corpus.test.js \
  tests/page.test.js
