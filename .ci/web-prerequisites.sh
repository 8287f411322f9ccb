# SPDX-License-Identifier: MIT
# Sourced by .ci/web.sh and bench/web.sh: installs what the web edition's
# build, browser and tests need, and builds the native program that the page is
# compared with, on CMAKE_BUILD_PARALLEL_LEVEL cores (8 by default), which it
# leaves in $jobs.
source .ci/install-missing.sh
install_missing cmake g++ make libgtest-dev python3 emscripten chromium
# Some Node builds bring their own npm; Debian's come as two packages.
command -v node >/dev/null || install_missing nodejs
command -v npm >/dev/null || install_missing npm

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-8}
# The browser tests' tools (puppeteer-core, axe-core) are installed in the
# build tree, as the page's terminal is; the tests find them on NODE_PATH.
mkdir -p build/web-tools
cp web/package.json web/package-lock.json build/web-tools/
(cd build/web-tools && npm ci --no-audit --no-fund)
export NODE_PATH=$PWD/build/web-tools/node_modules
cmake --preset default >/dev/null
cmake --build --preset default --target zpti --parallel "$jobs" >/dev/null
