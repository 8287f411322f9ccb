# SPDX-License-Identifier: MIT
# Cross-builds the Windows console program with Debian's MinGW-w64 (package
# g++-mingw-w64-x86-64): cmake -S . -B build/mingw
#   --toolchain cmake/mingw-w64-x86_64.cmake -DZPTI_BUILD_TESTS=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZPTI_MINGW_TRIPLET x86_64-w64-mingw32)
# Either thread model will do: the program starts no thread, and with static
# linking neither leaves a DLL behind.
find_program(CMAKE_CXX_COMPILER NAMES ${ZPTI_MINGW_TRIPLET}-g++-posix ${ZPTI_MINGW_TRIPLET}-g++-win32
                                      ${ZPTI_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ZPTI_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZPTI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The .exe must run on a bare Windows: the C++ runtime, libgcc and
# winpthread go into it, so it imports only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
