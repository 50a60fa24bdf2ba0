# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS):
# makes each .deb again with dpkg-deb so that the same build gives the same
# bytes, whenever and wherever it is packaged. CPack's own archives carry the
# time of packaging (every directory, the stripped programs, the control
# files and the archive members) and list md5sums in the order the file
# system returns the files.
#
# Every date becomes the changelog's (SOURCE_DATE_EPOCH, which dpkg-deb also
# gives the archive members); md5sums is written again in name order; the
# owner is root; xz runs in one thread, whose output does not depend on the
# number of processors.
foreach(variable CPACK_PACKAGE_FILES CPACK_SETTLEMENT_SOURCE_DATE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "reproducible-deb.cmake: ${variable} is not set")
  endif()
endforeach()
find_program(SETTLEMENT_DPKG_DEB dpkg-deb REQUIRED)

function(settlement_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result STREQUAL "0")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "reproducible-deb.cmake: ${command} failed (${result})")
  endif()
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  settlement_run("${SETTLEMENT_DPKG_DEB}" --raw-extract "${deb}" "${tree}")
  settlement_run(sh -c "cd \"$1\" && find . -path ./DEBIAN -prune -o -type f -printf '%P\\0' \
    | LC_ALL=C sort -z | xargs -0r md5sum >DEBIAN/md5sums" sh "${tree}")
  # Modes as the policy has them whatever the umask of the extraction.
  settlement_run(chmod -R u+rwX,go+rX,go-w "${tree}")
  settlement_run(find "${tree}" -exec touch --no-dereference "--date=@${CPACK_SETTLEMENT_SOURCE_DATE}" {} +)
  file(REMOVE "${deb}")
  settlement_run("${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${CPACK_SETTLEMENT_SOURCE_DATE}"
    "${SETTLEMENT_DPKG_DEB}" --root-owner-group --threads-max=1 -Zxz --build "${tree}" "${deb}")
  file(REMOVE_RECURSE "${tree}")
endforeach()
