# SPDX-License-Identifier: MIT
# Run by CPack for each package (CPACK_PRE_BUILD_SCRIPTS and
# CPACK_POST_BUILD_SCRIPTS in packaging.cmake).
#
# Before the package is made: the .deb gets the Debian copyright file in
# place of LICENSE, the Debian changelog and the lintian overrides.
#
# After: the package is rewritten so that it depends on nothing but the files
# in it. CPack lists them in the order the file system returns them and takes
# the .deb's Installed-Size from the sizes of the folders, which differ from
# one file system to another; here the members are sorted, owned by root,
# without group or other write permission, and the gzip headers carry no
# name or time. With SOURCE_DATE_EPOCH set, CPack and dpkg-deb date every
# member with it; two builds from the same sources then give the same bytes.

function(zpti_run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Paths below DIRECTORY, sorted bytewise, folders included.
function(zpti_sorted_entries directory out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${directory} ${directory}/*)
  list(SORT entries)
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# With SOURCE_DATE_EPOCH set, dates every entry below DIRECTORY with it, the
# folders made when unpacking included (the tools only clamp later dates).
function(zpti_date_entries directory)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    zpti_sorted_entries(${directory} entries)
    zpti_run(touch -h -d @$ENV{SOURCE_DATE_EPOCH} . ${entries} WORKING_DIRECTORY ${directory})
  endif()
endfunction()

function(zpti_add_debian_files)
  set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
  set(docdir ${root}/${CPACK_ZPTI_DOCDIR})
  file(REMOVE ${docdir}/LICENSE)
  file(COPY ${CPACK_ZPTI_DEBIAN_DIR}/copyright ${CPACK_ZPTI_DEBIAN_DIR}/changelog.gz
       DESTINATION ${docdir} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
  file(COPY_FILE ${CPACK_ZPTI_DEBIAN_DIR}/lintian-overrides ${root}/share/lintian/overrides/zpti)
endfunction()

function(zpti_normalize_deb package)
  find_program(dpkg_deb dpkg-deb)
  if(NOT dpkg_deb)
    message(STATUS "No dpkg-deb: ${package} stays as CPack made it")
    return()
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  zpti_run(${dpkg_deb} --raw-extract ${package} ${tree})

  # The Installed-Size that dpkg-gencontrol would give: each file's size in
  # KiB rounded up, and 1 for each folder.
  zpti_sorted_entries(${tree} entries)
  set(kib 0)
  foreach(entry ${entries})
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    endif()
    if(IS_DIRECTORY ${tree}/${entry} OR IS_SYMLINK ${tree}/${entry})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${tree}/${entry} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
                       "${control}")
  if(CPACK_ZPTI_BUILT_USING AND NOT control MATCHES "\nBuilt-Using:")
    string(REPLACE "\nMaintainer:" "\nBuilt-Using: ${CPACK_ZPTI_BUILT_USING}\nMaintainer:" control
                   "${control}")
  endif()
  file(WRITE ${tree}/DEBIAN/control "${control}")
  zpti_date_entries(${tree})

  file(REMOVE ${package})
  zpti_run(${dpkg_deb} --root-owner-group -Zgzip -z9 --build ${tree} ${package}
           OUTPUT_QUIET)
  file(REMOVE_RECURSE ${tree})
endfunction()

function(zpti_normalize_archive package kind)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  file(ARCHIVE_EXTRACT INPUT ${package} DESTINATION ${tree})
  file(GLOB tops RELATIVE ${tree} ${tree}/*)
  list(SORT tops)
  file(REMOVE ${package})
  if(kind STREQUAL "tar")
    find_program(tar NAMES gtar tar REQUIRED)
    find_program(gzip gzip REQUIRED)
    zpti_date_entries(${tree})
    zpti_run(${tar} --sort=name --owner=0 --group=0 --numeric-owner --mode=go-w --format=gnu
                    -cf - ${tops}
             COMMAND ${gzip} -9n
             WORKING_DIRECTORY ${tree} OUTPUT_FILE ${package})
  else()
    # zip keeps local time: UTC makes it the same everywhere. -X leaves out
    # the owners and the extra time stamps.
    find_program(zip zip REQUIRED)
    zpti_sorted_entries(${tree} entries)
    zpti_date_entries(${tree})
    list(JOIN entries "\n" names)
    file(WRITE ${package}.names "${names}\n")
    zpti_run(${CMAKE_COMMAND} -E env TZ=UTC ${zip} -X -9 -q -@ ${package}
             WORKING_DIRECTORY ${tree} INPUT_FILE ${package}.names)
    file(REMOVE ${package}.names)
  endif()
  file(REMOVE_RECURSE ${tree})
endfunction()

if(NOT DEFINED CPACK_PACKAGE_FILES)
  if(CPACK_GENERATOR STREQUAL "DEB")
    zpti_add_debian_files()
  endif()
else()
  foreach(package ${CPACK_PACKAGE_FILES})
    if(package MATCHES "\\.deb$")
      zpti_normalize_deb(${package})
    elseif(package MATCHES "\\.(tar\\.gz|tgz)$")
      zpti_normalize_archive(${package} tar)
    elseif(package MATCHES "\\.zip$")
      zpti_normalize_archive(${package} zip)
    endif()
  endforeach()
endif()
