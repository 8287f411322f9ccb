# SPDX-License-Identifier: MIT
# Installation and the binary archive.
#
#   cmake --install BUILD_DIR --prefix PREFIX   puts zpti in PREFIX/bin, its
#                                               manual in PREFIX/share/man/man1
#                                               and its documents and licence
#                                               in PREFIX/share/doc/zpti
#   cmake --build BUILD_DIR --target archive    the same, stripped, as
#                                               BUILD_DIR/packages/zpti-VERSION-Linux.tar.gz
#                                               (zpti-VERSION-win64.zip on Windows)
#
# A Release or MinSizeRel build is installed stripped; -DZPTI_INSTALL_STRIP=OFF
# keeps the symbols, `cmake --install --strip` strips any build. The Debian
# package is built from debian/ by dpkg-buildpackage.
include(GNUInstallDirs)

option(ZPTI_INSTALL_STRIP "Strip zpti when installing a Release or MinSizeRel build" ON)

# The newest entry of the Debian changelog names the release: its version
# must be the project's, and its date is the manual page's and the archive's.
set(ZPTI_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZPTI_CHANGELOG})
file(STRINGS ${ZPTI_CHANGELOG} zpti_entry REGEX "^zpti \\(" LIMIT_COUNT 1)
file(STRINGS ${ZPTI_CHANGELOG} zpti_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT zpti_entry MATCHES "^zpti \\(${PROJECT_VERSION}\\)")
  message(WARNING "debian/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()
if(NOT zpti_trailer MATCHES ">  ([A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) .*)$")
  message(FATAL_ERROR "debian/changelog: no date in '${zpti_trailer}'")
endif()
set(ZPTI_RELEASE_TIME ${CMAKE_MATCH_1})
set(zpti_day ${CMAKE_MATCH_2})
set(zpti_year ${CMAKE_MATCH_4})
set(zpti_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND zpti_months ${CMAKE_MATCH_3} zpti_month)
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

# The archive, the same to the byte wherever it is built from the same
# sources: what `cmake --install --strip` puts in one folder, with the names
# sorted, no owner but root, every file dated with the release.
if(WIN32)
  set(zpti_archive zpti-${PROJECT_VERSION}-win64)
  # zip takes the files' times, in local time; -X leaves out the owners and
  # the other time stamps.
  set(zpti_files zpti.exe zpti-score.exe)
  foreach(zpti_doc ${ZPTI_DOCS})
    get_filename_component(zpti_name ${zpti_doc} NAME)
    list(APPEND zpti_files ${zpti_name})
  endforeach()
  list(SORT zpti_files)
  list(TRANSFORM zpti_files PREPEND ${zpti_archive}/)
  find_program(ZPTI_ZIP zip)
  set(zpti_pack
    COMMAND ${CMAKE_COMMAND} -E chdir archive touch -d ${ZPTI_RELEASE_TIME} ${zpti_files}
    COMMAND ${CMAKE_COMMAND} -E chdir archive ${CMAKE_COMMAND} -E env TZ=UTC
            ${ZPTI_ZIP} -X -9 -q ../packages/${zpti_archive}.zip ${zpti_files})
else()
  set(zpti_archive zpti-${PROJECT_VERSION}-Linux)
  find_program(ZPTI_TAR NAMES gtar tar REQUIRED)
  set(zpti_pack
    COMMAND ${ZPTI_TAR} --sort=name --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,a-s
            --mtime=${ZPTI_RELEASE_TIME} --format=gnu -cf packages/${zpti_archive}.tar
            -C archive ${zpti_archive}
    COMMAND ${ZPTI_GZIP} -9nf packages/${zpti_archive}.tar)
endif()
add_custom_target(archive
  COMMAND ${CMAKE_COMMAND} -E rm -rf archive packages/${zpti_archive}.tar.gz
          packages/${zpti_archive}.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory archive packages
  COMMAND ${CMAKE_COMMAND} --install . --strip --prefix archive/${zpti_archive}
  ${zpti_pack}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Packing ${zpti_archive}"
  VERBATIM)
add_dependencies(archive zpti)
if(TARGET zpti_manual)
  add_dependencies(archive zpti_manual)
endif()
