# SPDX-License-Identifier: MIT
# The web build's toolchain: Emscripten's own toolchain file, from the
# Emscripten whose emcc is first on PATH (as emsdk's environment sets it),
# or else from Debian's. `--toolchain PATH/Emscripten.cmake` names another.
find_program(ZPTI_EMCC emcc)
set(zpti_emscripten /usr/share/emscripten)
if(ZPTI_EMCC)
  file(REAL_PATH ${ZPTI_EMCC} zpti_emcc)
  cmake_path(GET zpti_emcc PARENT_PATH zpti_emscripten)
endif()
include(${zpti_emscripten}/cmake/Modules/Platform/Emscripten.cmake)
