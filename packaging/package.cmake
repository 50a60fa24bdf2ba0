# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the two Debian packages. Included at the end of the
# top-level CMakeLists.txt. scripts/package makes the packages from the
# default build (Debian's hardening flags, tested by scripts/test), checks
# that packaging again gives the same bytes, and runs lintian; by hand:
#   cmake --build BUILD && (cd BUILD && cpack -G DEB)
# Every date in the packages is the changelog's (reproducible builds).
#
# Two install components, one package each:
#   cli  settlement-cli: the command-line program, its man page and docs
#   gui  settlement: the windows, their man page, the desktop entry, icons,
#        AppStream metainfo, the project-file MIME type and the examples
include(GNUInstallDirs)

set(SETTLEMENT_PACKAGE_MAINTAINER "Settlement maintainers <maintainers@example.org>"
    CACHE STRING "Maintainer field of the Debian packages and of their changelog")

# The CJK faces the windows ask fontconfig for (ui/common/fonts.cpp), one dependency
# per style, with the other Debian packages that carry a face of the same
# style as alternatives, in the program's order of preference.
set(SETTLEMENT_FONT_PACKAGES
  "fonts-arphic-ukai | fonts-arphic-gkai00mp | fonts-noto-cjk"   # 楷体_GB2312
  "fonts-arphic-uming | fonts-noto-cjk | fonts-arphic-gbsn00lp"  # 宋体
  "fonts-wqy-zenhei | fonts-noto-cjk | fonts-wqy-microhei | fonts-droid-fallback" # 幼圆
  "fonts-dejavu-core")   # the Latin letters and figures of the forms and the report

set(settlement_packaging "${PROJECT_SOURCE_DIR}/packaging")
set(settlement_generated "${PROJECT_BINARY_DIR}/packaging")
set(settlement_cli_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/settlement-cli")
set(settlement_gui_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/settlement")
file(MAKE_DIRECTORY "${settlement_generated}")

# The changelog names the maintainer of the packages; its date also dates the
# man pages, so that a rebuild gives the same files.
configure_file("${settlement_packaging}/changelog" "${settlement_generated}/changelog" @ONLY)
execute_process(COMMAND gzip -9nc "${settlement_generated}/changelog"
                OUTPUT_FILE "${settlement_generated}/changelog.gz"
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS "${settlement_packaging}/changelog" settlement_changelog_trailer
     REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*  " "" settlement_changelog_date "${settlement_changelog_trailer}")
execute_process(COMMAND date -d "${settlement_changelog_date}" +%s
                OUTPUT_VARIABLE settlement_source_date OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# Installs a program. An install that strips (cpack's) also takes out the
# .comment and .note sections that plain strip leaves, as dh_strip does.
function(settlement_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()

# Man pages from the programs' --help texts.
find_program(SETTLEMENT_HELP2MAN help2man REQUIRED)
function(settlement_man_page target name)
  set(page "${settlement_generated}/${target}.1")
  add_custom_command(
    OUTPUT "${page}" "${page}.gz"
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${settlement_source_date}
            ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${target}>" "-DNAME=${name}"
            "-DINCLUDE=${settlement_packaging}/${target}.h2m" "-DOUTPUT=${page}"
            "-DHELP2MAN=${SETTLEMENT_HELP2MAN}" ${ARGN}
            -P "${settlement_packaging}/man-page.cmake"
    DEPENDS ${target} "${settlement_packaging}/man-page.cmake"
            "${settlement_packaging}/${target}.h2m"
    COMMENT "Man page of ${target}"
    VERBATIM)
endfunction()

settlement_man_page(settlement-cli
  "command-line calculator for the final settlement of shallow foundations")
set(settlement_package_files
  "${settlement_generated}/settlement-cli.1" "${settlement_generated}/settlement-cli.1.gz")
settlement_install_program(settlement-cli cli)
install(FILES "${settlement_generated}/settlement-cli.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES "${settlement_packaging}/copyright" "${settlement_generated}/changelog.gz"
        DESTINATION ${settlement_cli_docdir} COMPONENT cli)

if(SETTLEMENT_BUILD_GUI)
  settlement_man_page(settlement
    "calculator for the final settlement of shallow foundations")
  find_program(SETTLEMENT_RSVG_CONVERT rsvg-convert REQUIRED)
  add_custom_command(
    OUTPUT "${settlement_generated}/48x48/settlement.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${settlement_generated}/48x48"
    COMMAND "${SETTLEMENT_RSVG_CONVERT}" --width=48 --height=48 --format=png
            "--output=${settlement_generated}/48x48/settlement.png"
            "${settlement_packaging}/settlement.svg"
    DEPENDS "${settlement_packaging}/settlement.svg"
    COMMENT "48x48 icon from settlement.svg"
    VERBATIM)
  list(APPEND settlement_package_files
    "${settlement_generated}/settlement.1" "${settlement_generated}/settlement.1.gz"
    "${settlement_generated}/48x48/settlement.png")

  settlement_install_program(settlement gui)
  install(FILES "${settlement_generated}/settlement.1.gz"
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT gui)
  install(FILES "${settlement_packaging}/settlement.desktop"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT gui)
  install(FILES "${settlement_packaging}/settlement.svg"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT gui)
  install(FILES "${settlement_generated}/48x48/settlement.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps COMPONENT gui)
  install(FILES "${settlement_packaging}/settlement.metainfo.xml"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT gui)
  install(FILES "${settlement_packaging}/settlement-mime.xml"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME settlement.xml
          COMPONENT gui)
  install(FILES "${settlement_packaging}/copyright" "${settlement_generated}/changelog.gz"
          DESTINATION ${settlement_gui_docdir} COMPONENT gui)
  # settlement-cli's input files, beside the program that depends on it.
  file(GLOB settlement_examples CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/examples/*.json")
  install(FILES ${settlement_examples}
          DESTINATION ${settlement_gui_docdir}/examples COMPONENT gui)
endif()
add_custom_target(settlement_package_files ALL DEPENDS ${settlement_package_files})

include("${settlement_packaging}/checks.cmake")

# CPack: one Debian package per component.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "settlement")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "the settlement developers")
set(CPACK_PACKAGE_CONTACT "${SETTLEMENT_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(SETTLEMENT_BUILD_GUI)
  list(APPEND CPACK_COMPONENTS_ALL gui)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SETTLEMENT_PACKAGE_MAINTAINER}")
# Library dependencies, with versions, always come from dpkg-shlibdeps
# (package dpkg-dev); packaging/cpack-checks.cmake stops cpack without it.
# Among them libzip4 (the report's .docx and .odt archives) and libqt6svg6
# (their figures as SVG), which the desktop program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE "${settlement_packaging}/cpack-checks.cmake")
set(CPACK_SETTLEMENT_CHANGELOG "${settlement_packaging}/changelog")
set(CPACK_SETTLEMENT_METAINFO "${settlement_packaging}/settlement.metainfo.xml")
# The packages made again with every date the changelog's.
set(CPACK_POST_BUILD_SCRIPTS "${settlement_packaging}/reproducible-deb.cmake")
set(CPACK_SETTLEMENT_SOURCE_DATE "${settlement_source_date}")

# The first line of each description is the package's synopsis; CPack
# indents the other lines and turns the empty ones into paragraph marks.
set(settlement_description_method
    "The final consolidation settlement of a shallow rectangular foundation
by the layer-wise summation method (分层总和法): the soil below the base is
cut into sublayers, the self-weight and additional stresses are found at
every sublayer boundary, void ratios are read off each soil's e-p curve and
the sublayer compressions are added up.")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME "settlement-cli")
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "command-line calculator for the final settlement of shallow foundations
${settlement_description_method}

settlement-cli runs the calculation on JSON input files, for batch checks,
and prints the results as a table, CSV or JSON. The desktop program is in
the package settlement.")

set(CPACK_DEBIAN_GUI_PACKAGE_NAME "settlement")
set(CPACK_DEBIAN_GUI_DESCRIPTION
    "calculator for the final settlement of shallow foundations
${settlement_description_method}

settlement is the desktop program (Qt 6, Chinese forms): an input window
filled with a worked example, the results table of every sublayer, copying
to spreadsheets and a stress diagram. This package also holds example input
files and depends on settlement-cli, the same calculation on the command
line.")
# Loaded at run time, so dpkg-shlibdeps cannot see them: the Qt platform
# plugins, Qt's Chinese translations and the CJK faces.
set(settlement_gui_depends
  "settlement-cli (= ${PROJECT_VERSION})" qt6-qpa-plugins qt6-translations-l10n
  ${SETTLEMENT_FONT_PACKAGES})
list(JOIN settlement_gui_depends ", " CPACK_DEBIAN_GUI_PACKAGE_DEPENDS)

include(CPack)
