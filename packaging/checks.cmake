# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the packaging files, run with the other tests: the files as the
# freedesktop.org tools read them, and the generated man pages as man (and
# lintian) render them.
if(SETTLEMENT_BUILD_TESTS)
  set(settlement_validate "${settlement_packaging}/validate")
  add_test(NAME packaging_desktop_entry
           COMMAND "${settlement_validate}" desktop "${settlement_packaging}/settlement.desktop")
  add_test(NAME packaging_metainfo
           COMMAND "${settlement_validate}" metainfo "${settlement_packaging}/settlement.metainfo.xml")
  add_test(NAME packaging_mime_type
           COMMAND "${settlement_validate}" mime "${settlement_packaging}/settlement-mime.xml"
                   "${settlement_packaging}/settlement.desktop")
  set(settlement_pages "${settlement_generated}/settlement-cli.1")
  if(SETTLEMENT_BUILD_GUI)
    list(APPEND settlement_pages "${settlement_generated}/settlement.1")
  endif()
  add_test(NAME packaging_man_pages COMMAND "${settlement_validate}" man ${settlement_pages})
endif()
