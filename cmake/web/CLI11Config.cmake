# SPDX-License-Identifier: GPL-3.0-or-later
# CLI11 for the WebAssembly build: its headers only (see cmake/web.cmake).
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SETTLEMENT_WEB_HEADERS}")
endif()
