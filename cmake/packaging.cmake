# SPDX-License-Identifier: MIT
# Installation and packages.
#
#   cmake --install BUILD_DIR --prefix PREFIX   puts zpti in PREFIX/bin, its
#                                               manual in PREFIX/share/man/man1
#                                               and its documents and licence
#                                               in PREFIX/share/doc/zpti
#   cpack --config BUILD_DIR/CPackConfig.cmake  builds the .deb and .tar.gz
#                                               (a .zip on Windows)
#   cpack --config BUILD_DIR/CPackSourceConfig.cmake   the source tarball
#
# A Release or MinSizeRel build is installed stripped, as the packages are;
# -DZPTI_INSTALL_STRIP=OFF keeps the symbols, `cmake --install --strip`
# strips any build.
include(GNUInstallDirs)

set(ZPTI_PACKAGE_MAINTAINER "the zpti authors <authors@zpti.invalid>"
    CACHE STRING "Maintainer of the Debian package: a name and a mail address")
option(ZPTI_INSTALL_STRIP "Strip zpti when installing a Release or MinSizeRel build" ON)

# The newest entry of the Debian changelog names the release: its version
# must be the project's, and its date is the manual page's.
set(ZPTI_CHANGELOG ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZPTI_CHANGELOG}
                                                                ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${ZPTI_CHANGELOG} zpti_entry REGEX "^zpti \\(" LIMIT_COUNT 1)
file(STRINGS ${ZPTI_CHANGELOG} zpti_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT zpti_entry MATCHES "^zpti \\(${PROJECT_VERSION}\\)")
  message(WARNING "cmake/debian/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()
if(NOT zpti_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "cmake/debian/changelog: no date in '${zpti_trailer}'")
endif()
set(zpti_day ${CMAKE_MATCH_1})
set(zpti_year ${CMAKE_MATCH_3})
set(zpti_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND zpti_months ${CMAKE_MATCH_2} zpti_month)
math(EXPR zpti_month "${zpti_month} + 1")
if(zpti_month LESS 10)
  set(zpti_month 0${zpti_month})
endif()
if(zpti_day LESS 10)
  set(zpti_day 0${zpti_day})
endif()
set(ZPTI_RELEASE_DATE ${zpti_year}-${zpti_month}-${zpti_day})

# Windows has no manual pages, and its users read text with CR LF line ends;
# the .zip holds everything in one folder, the README beside the scoring key
# as in share/doc/zpti.
# Installed, the README stands beside the scoring key, not above docs/, so
# the copy that is installed links it there.
file(READ ${PROJECT_SOURCE_DIR}/README.md zpti_readme)
string(REPLACE "](docs/scoring-key.md)" "](scoring-key.md)" zpti_readme "${zpti_readme}")
# The manual page is installed as a manual page, not beside the README.
string(REPLACE "[zpti-score(1)](docs/zpti-score.1.in)" "zpti-score(1)" zpti_readme "${zpti_readme}")
file(WRITE ${PROJECT_BINARY_DIR}/README.md "${zpti_readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
set(ZPTI_DOCS ${PROJECT_BINARY_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/scoring-key.md)
if(WIN32)
  set(ZPTI_BINDIR .)
  set(ZPTI_DOCDIR .)
  set(zpti_crlf_docs "")
  foreach(zpti_doc ${ZPTI_DOCS} ${PROJECT_SOURCE_DIR}/LICENSE)
    get_filename_component(zpti_name ${zpti_doc} NAME)
    if(zpti_name STREQUAL "LICENSE")
      set(zpti_name LICENSE.txt)
    endif()
    file(READ ${zpti_doc} zpti_text)
    string(REPLACE "\r\n" "\n" zpti_text "${zpti_text}")
    string(REPLACE "\n" "\r\n" zpti_text "${zpti_text}")
    set(zpti_old "")
    if(EXISTS ${PROJECT_BINARY_DIR}/crlf/${zpti_name})
      file(READ ${PROJECT_BINARY_DIR}/crlf/${zpti_name} zpti_old)
    endif()
    if(NOT zpti_old STREQUAL zpti_text)
      file(WRITE ${PROJECT_BINARY_DIR}/crlf/${zpti_name} "${zpti_text}")
    endif()
    list(APPEND zpti_crlf_docs ${PROJECT_BINARY_DIR}/crlf/${zpti_name})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                        ${PROJECT_SOURCE_DIR}/docs/scoring-key.md)
  set(ZPTI_DOCS ${zpti_crlf_docs})
else()
  set(ZPTI_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(ZPTI_DOCDIR ${CMAKE_INSTALL_DOCDIR})
  list(APPEND ZPTI_DOCS ${PROJECT_SOURCE_DIR}/LICENSE)

  # The manual page takes its version and date from the project, and is
  # installed compressed, without a name or time stamp in the gzip header.
  configure_file(docs/zpti.1.in docs/zpti.1 @ONLY)
  find_program(ZPTI_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT docs/zpti.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy docs/zpti.1 docs/zpti.1.copy
    COMMAND ${ZPTI_GZIP} -9nf docs/zpti.1.copy
    COMMAND ${CMAKE_COMMAND} -E rename docs/zpti.1.copy.gz docs/zpti.1.gz
    DEPENDS ${PROJECT_BINARY_DIR}/docs/zpti.1
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(zpti_manual ALL DEPENDS docs/zpti.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/docs/zpti.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(ZPTI_INSTALL_STRIP)
  install(CODE "
    if(NOT DEFINED CMAKE_INSTALL_DO_STRIP AND CMAKE_INSTALL_CONFIG_NAME MATCHES \"^(Release|MinSizeRel)$\")
      set(CMAKE_INSTALL_DO_STRIP 1)
    endif()")
endif()
install(TARGETS zpti RUNTIME DESTINATION ${ZPTI_BINDIR})
if(CMAKE_STRIP AND NOT WIN32)
  # What strip leaves of the compilers' version strings is of no use either.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZPTI_BINDIR}/zpti\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
install(FILES ${ZPTI_DOCS} DESTINATION ${ZPTI_DOCDIR})

# The Debian package's own files: the copyright file in machine-readable
# form, holding the licence; the changelog, compressed; the overrides of the
# lintian checks that misjudge zpti. cmake/cpack-package.cmake swaps them
# in for LICENSE.
if(NOT WIN32)
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE zpti_copyright REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
  string(REGEX REPLACE "^Copyright \\(c\\) " "" ZPTI_COPYRIGHT "${zpti_copyright}")
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE zpti_license)
  string(REGEX REPLACE "^.*\nCopyright [^\n]*\n\n" "" zpti_license "${zpti_license}")
  string(REGEX REPLACE "\n+$" "" zpti_license "${zpti_license}")
  string(REGEX REPLACE "\n\n" "\n.\n" zpti_license "${zpti_license}")
  string(REPLACE "\n" "\n " ZPTI_LICENSE_TERMS " ${zpti_license}")
  configure_file(cmake/debian/copyright.in debian/copyright @ONLY)
  add_custom_command(OUTPUT debian/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${ZPTI_CHANGELOG} debian/changelog
    COMMAND ${ZPTI_GZIP} -9nf debian/changelog
    DEPENDS ${ZPTI_CHANGELOG}
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
  add_custom_target(zpti_debian_changelog ALL DEPENDS debian/changelog.gz)
  configure_file(cmake/debian/lintian-overrides debian/lintian-overrides COPYONLY)
endif()

set(CPACK_PACKAGE_NAME zpti)
set(CPACK_PACKAGE_VENDOR "the zpti authors")
set(CPACK_PACKAGE_CONTACT "${ZPTI_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console questionnaire of personality preferences")
set(CPACK_PACKAGE_DESCRIPTION
    "zpti asks 50 multiple-choice items on a text screen, scores the answers
into eight preference poles, prints a score table, derives a four-letter
type with its profile and offers a description of each winning preference.
It reads only standard input and writes only standard output.")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB TGZ)
endif()

# The .deb installs under /usr; its library dependencies are read off the
# binary by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZPTI_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A static zpti carries code of the C and C++ libraries, whose licences want
# their source kept with it: Built-Using names the Debian source packages.
get_target_property(zpti_link_options zpti LINK_OPTIONS)
set(CPACK_ZPTI_BUILT_USING "")
find_program(ZPTI_DPKG_QUERY dpkg-query)
if(zpti_link_options MATCHES "-static" AND ZPTI_DPKG_QUERY AND NOT WIN32)
  foreach(zpti_archive libc.a libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${zpti_archive}
                    OUTPUT_VARIABLE zpti_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${zpti_path}" zpti_path)
    execute_process(COMMAND ${ZPTI_DPKG_QUERY} -S ${zpti_path}
                    OUTPUT_VARIABLE zpti_owner ERROR_QUIET RESULT_VARIABLE zpti_status)
    if(NOT zpti_status EQUAL 0)
      continue()
    endif()
    string(REGEX REPLACE ":.*" "" zpti_owner "${zpti_owner}")
    execute_process(COMMAND ${ZPTI_DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})"
                            ${zpti_owner}
                    OUTPUT_VARIABLE zpti_source RESULT_VARIABLE zpti_status)
    if(zpti_status EQUAL 0)
      list(APPEND CPACK_ZPTI_BUILT_USING "${zpti_source}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES CPACK_ZPTI_BUILT_USING)
  list(SORT CPACK_ZPTI_BUILT_USING)
  list(JOIN CPACK_ZPTI_BUILT_USING ", " CPACK_ZPTI_BUILT_USING)
endif()

# The source tarball holds what a checkout has, less the version control and
# the build folders; the patterns are anchored to the source folder, whose
# own path may have a folder named build in it.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" zpti_source_regex "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "^${zpti_source_regex}/\\.git(/|$)"
                              "^${zpti_source_regex}/(build|out)/")
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" NORMALIZE zpti_inside)
if(zpti_inside)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" zpti_binary_regex "${PROJECT_BINARY_DIR}")
  list(APPEND CPACK_SOURCE_IGNORE_FILES "^${zpti_binary_regex}/")
endif()

# Gives each package its own files and then makes it the same on every build
# from the same sources (with SOURCE_DATE_EPOCH set, to the byte).
set(CPACK_ZPTI_DEBIAN_DIR ${PROJECT_BINARY_DIR}/debian)
set(CPACK_ZPTI_DOCDIR ${ZPTI_DOCDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-package.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-package.cmake)

include(CPack)
