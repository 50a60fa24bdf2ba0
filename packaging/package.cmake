# Installation and the Debian package. Included at the end of the top-level
# CMakeLists.txt; build the package with
#   cmake --build BUILD && (cd BUILD && cpack -G DEB)
# Everything goes under /usr: the two programs, the desktop entry and the icon.
include(GNUInstallDirs)

install(TARGETS settlement-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(SETTLEMENT_BUILD_GUI)
  install(TARGETS settlement RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/settlement.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/settlement.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(SETTLEMENT_PACKAGE_MAINTAINER "Settlement maintainers <maintainers@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "settlement")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "settlement")
set(CPACK_PACKAGE_CONTACT "${SETTLEMENT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "final consolidation settlement of shallow foundations (地基沉降量计算)")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SETTLEMENT_PACKAGE_MAINTAINER}")
# The summary above is the first line of the Description field; CPack
# indents these lines and turns the empty one into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Computes the final consolidation settlement of a shallow rectangular
foundation by the layer-wise summation method (分层总和法): the soil below
the base is cut into sublayers, the self-weight and additional stresses are
found at every sublayer boundary, void ratios are read off each soil's e-p
curve and the sublayer compressions are added up.

settlement is the desktop program (Qt 6): an input window filled with a
worked example, the results table, copying to spreadsheets and a stress
diagram. settlement-cli runs the same calculation on JSON files for batch
checks (table, CSV or JSON output).")

# The libraries come from dpkg-shlibdeps when it is there (package dpkg-dev),
# otherwise from the list below. The Qt platform plugins and the CJK faces
# that the windows ask for are loaded at run time, so they are always named.
set(SETTLEMENT_LIBRARY_PACKAGES libc6 libstdc++6)
set(SETTLEMENT_RUNTIME_PACKAGES)
if(SETTLEMENT_BUILD_GUI)
  list(APPEND SETTLEMENT_LIBRARY_PACKAGES libqt6core6 libqt6gui6 libqt6widgets6)
  list(APPEND SETTLEMENT_RUNTIME_PACKAGES
       qt6-qpa-plugins fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei)
endif()
find_program(SETTLEMENT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SETTLEMENT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(PREPEND SETTLEMENT_RUNTIME_PACKAGES ${SETTLEMENT_LIBRARY_PACKAGES})
endif()
list(JOIN SETTLEMENT_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
