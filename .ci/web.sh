#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web edition (Emscripten) and tests it in headless Chromium
# against the native program built by the default preset: sessions typed and
# pasted into the page, the same keys at a terminal, the corpus of
# tests/corpus against its expected outputs, the page's controls,
# accessibility and privacy, and the page on phones. Leaves screenshots in
# build/web-tests/ and, of each view, in build/web/screenshots/. Needs root
# for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== native program for comparison"
source .ci/web-prerequisites.sh

echo "== web build"
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --workflow --preset web

echo "== browser tests (node $(node --version), $(chromium --version 2>/dev/null | head -n 1))"
cd web
node --test tests/line_discipline.test.js tests/session.test.js tests/corpus.test.js \
  tests/page.test.js tests/phone.test.js
