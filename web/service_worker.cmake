# SPDX-License-Identifier: MIT
# Writes the service worker SW_OUTPUT from SW_TEMPLATE: its cache is named
# after VERSION and a digest of the files in PRECACHE (a list of names in
# SITE_DIR), which it keeps at install.
set(digest_input "")
foreach(name IN LISTS PRECACHE)
  file(SHA256 ${SITE_DIR}/${name} file_digest)
  string(APPEND digest_input "${name} ${file_digest}\n")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 12 digest)
set(ZPTI_SITE_VERSION "${VERSION}-${digest}")
set(ZPTI_SITE_FILES "")
foreach(name IN LISTS PRECACHE)
  if(NOT ZPTI_SITE_FILES STREQUAL "")
    string(APPEND ZPTI_SITE_FILES ", ")
  endif()
  string(APPEND ZPTI_SITE_FILES "'${name}'")
endforeach()
configure_file(${SW_TEMPLATE} ${SW_OUTPUT} @ONLY)
