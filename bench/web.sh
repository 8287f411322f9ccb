#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the web edition beside a bare page with the same terminal and a
# fixed text but no program: the gzip size of what each page loads (wasm and
# JavaScript) and the time from navigation to the first item on the screen,
# in headless Chromium. Builds the native program (for the fixed text) and
# the web edition first. Run on demand; exits non-zero if a target is missed.
#
# Targets: the program adds at most 40 KiB gzip; its first item is on the
# screen within 1.5 times the bare page's time.
# Usage: bench/web.sh [LOADS]   (cold loads of each page; 15 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/web-prerequisites.sh
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --workflow --preset web >/dev/null
node bench/web_bench.mjs "${1:-15}"
