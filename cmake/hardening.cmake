# SPDX-License-Identifier: MIT
# Compiler and linker flags for every target: hardening, and builds that
# come out the same wherever they are made.
#
# Hardening takes what Debian's dpkg-buildflags gives for hardening=+all:
# full RELRO with immediate binding, the strong stack protector, fortified C
# library calls, stack clash and control-flow protection, and format strings
# checked. Each flag is used where the compiler or linker accepts it and
# where it means something (Windows: the stack protector and fortification). .ci/check-hardening.sh reads the result off the binary and
# bench/README.md has its cost.
option(ZPTI_HARDENING "Build with the hardening flags of a Debian package" ON)

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# A WebAssembly module runs in the browser's sandbox, where none of these
# flags has a meaning; Emscripten's compiler only warns that it ignores them.
if(ZPTI_HARDENING AND NOT EMSCRIPTEN)
  set(zpti_flags -fstack-protector-strong "-Wformat -Werror=format-security")
  # Windows probes every page of a large frame itself (___chkstk_ms), and
  # MinGW's GCC 12 fails on stack clash protection with SEH; its ld cannot
  # mark a PE image for CET, so endbr64 would be dead weight.
  if(NOT WIN32)
    list(APPEND zpti_flags -fstack-clash-protection -fcf-protection)
  endif()
  foreach(zpti_flag ${zpti_flags})
    string(MAKE_C_IDENTIFIER "ZPTI_HAVE${zpti_flag}" zpti_have)
    string(TOUPPER ${zpti_have} zpti_have)
    check_cxx_compiler_flag("${zpti_flag}" ${zpti_have})
    if(${zpti_have})
      separate_arguments(zpti_flag UNIX_COMMAND "${zpti_flag}")
      add_compile_options(${zpti_flag})
    endif()
  endforeach()
  # MinGW links its stack protector's runtime (libssp) only when told at link
  # time; the fortified calls need it too.
  if(ZPTI_HAVE_FSTACK_PROTECTOR_STRONG)
    add_link_options(-fstack-protector-strong)
  endif()

  # Fortification needs optimisation, and it hides calls from the sanitizers'
  # interceptors. -U first: some compilers define it already.
  if(ZPTI_HAVE_FSTACK_PROTECTOR_STRONG AND NOT ZPTI_FUZZ
     AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize|_FORTIFY_SOURCE")
    add_compile_options(
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()

  if(NOT WIN32)
    check_linker_flag(CXX "-Wl,-z,relro,-z,now" ZPTI_HAVE_RELRO_NOW)
    if(ZPTI_HAVE_RELRO_NOW)
      add_link_options(-Wl,-z,relro,-z,now)
    endif()
  endif()
endif()

# No build path in the binaries (file names in assertions and debug
# information), so two builds from different folders give the same bytes.
# The last map that matches wins: the build folder may lie in the source.
check_cxx_compiler_flag(-ffile-prefix-map=a=b ZPTI_HAVE_FILE_PREFIX_MAP)
if(ZPTI_HAVE_FILE_PREFIX_MAP)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
# MinGW's linker and strip stamp zpti.exe with SOURCE_DATE_EPOCH when it is
# set, and with the current time otherwise; the PE checksum follows.
