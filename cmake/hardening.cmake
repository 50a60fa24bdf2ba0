# SPDX-License-Identifier: GPL-3.0-or-later
# SETTLEMENT_HARDEN: the compiler and linker flags of a Debian package build,
# from dpkg-buildflags with every hardening feature (on Debian 12: fortified
# functions, stack protector, format-string checks, full RELRO, bind now; PIE
# is the compiler's default). The tests, the benchmarks and the packages then
# all run the same machine code.
#
# The flags come first, before the build type's: Release keeps its -O3 and
# NDEBUG over dpkg-buildflags' -O2, and the project's -ffp-contract=off
# (settlement_warnings) comes after both. dpkg-buildflags runs in the source
# folder, so its -ffile-prefix-map takes that folder's path (and build/'s,
# inside it) out of the binaries: two checkouts in different places build the
# same bytes.
if(NOT SETTLEMENT_HARDEN)
  return()
endif()
find_program(SETTLEMENT_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT SETTLEMENT_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "SETTLEMENT_HARDEN needs dpkg-buildflags: apt-get install dpkg-dev")
endif()
function(settlement_dpkg_buildflags variable flags_var)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "${SETTLEMENT_DPKG_BUILDFLAGS}" --get ${variable}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${flags_var} "${flags}" PARENT_SCOPE)
endfunction()
# There is no C code: CFLAGS are not asked for.
settlement_dpkg_buildflags(CXXFLAGS settlement_hardening_cxxflags)
settlement_dpkg_buildflags(CPPFLAGS settlement_hardening_cppflags)
settlement_dpkg_buildflags(LDFLAGS settlement_hardening_ldflags)
string(PREPEND CMAKE_CXX_FLAGS "${settlement_hardening_cxxflags} ${settlement_hardening_cppflags} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${settlement_hardening_ldflags} ")
string(PREPEND CMAKE_SHARED_LINKER_FLAGS "${settlement_hardening_ldflags} ")
