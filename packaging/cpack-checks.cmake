# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes the packages: stops it where a package would
# come out wrong.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Versioned library dependencies need dpkg-shlibdeps; CPack would
  # otherwise leave them out without failing.
  find_program(SETTLEMENT_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT SETTLEMENT_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing: apt-get install dpkg-dev")
  endif()

  # The installed changelog and the AppStream releases must describe the
  # version being packaged.
  file(STRINGS "${CPACK_SETTLEMENT_CHANGELOG}" entry LIMIT_COUNT 1)
  string(REPLACE "\\;" ";" entry "${entry}")
  if(NOT entry MATCHES "^settlement \\(([^)]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "${CPACK_SETTLEMENT_CHANGELOG} starts with \"${entry}\": "
                        "add an entry for version ${CPACK_PACKAGE_VERSION} at the top")
  endif()
  file(STRINGS "${CPACK_SETTLEMENT_METAINFO}" release REGEX "<release " LIMIT_COUNT 1)
  if(NOT release MATCHES "version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "${CPACK_SETTLEMENT_METAINFO}: the first <release> is not version "
                        "${CPACK_PACKAGE_VERSION}: add it at the top of <releases>")
  endif()
endif()
