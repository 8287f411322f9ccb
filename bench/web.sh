#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the web edition at a desktop and on a phone (375 px, touch)
# beside a bare page with the same terminal and a fixed text but no program:
# the gzip size of all that a first visit downloads and the time from
# navigation to the first item on the screen, in headless Chromium. Builds the native program (for the fixed text) and
# the web edition first. Run on demand; exits non-zero if a target is missed.
#
# Targets: the program adds at most 40 KiB gzip at the desktop, and its first
# item is on the screen within 1.5 times the bare page's time; a phone
# downloads at most 60 KiB gzip in all, and its first item is on the screen
# no later than the desktop page's.
# Usage: bench/web.sh [LOADS]   (cold loads of each page; 15 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/web-prerequisites.sh
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --workflow --preset web >/dev/null
node bench/web_bench.mjs "${1:-15}"
