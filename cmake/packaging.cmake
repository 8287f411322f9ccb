# Installation and packages.
#
#   cmake --install BUILD_DIR --prefix PREFIX   puts zpti in PREFIX/bin and its
#                                               manual in PREFIX/share/man/man1
#   cpack --config BUILD_DIR/CPackConfig.cmake  builds the .deb and .tar.gz
#                                               (a .zip on Windows)
include(GNUInstallDirs)

install(TARGETS zpti RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/zpti.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Installed, the README stands beside the scoring key, not above docs/.
file(READ README.md ZPTI_README)
string(REPLACE "](docs/scoring-key.md)" "](scoring-key.md)" ZPTI_README "${ZPTI_README}")
file(WRITE ${PROJECT_BINARY_DIR}/README.md "${ZPTI_README}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
install(FILES ${PROJECT_BINARY_DIR}/README.md docs/scoring-key.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME zpti)
set(CPACK_PACKAGE_VENDOR "zpti developers")
set(CPACK_PACKAGE_CONTACT "zpti developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console questionnaire of personality preferences")
set(CPACK_PACKAGE_DESCRIPTION
    "zpti asks 50 multiple-choice items on a text screen, scores the answers
into eight preference poles, prints a score table, derives a four-letter
type with its profile and offers a description of each winning preference.
It reads only standard input and writes only standard output.")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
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
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/out/")

include(CPack)
