# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann-json for the WebAssembly build: its headers only (see cmake/web.cmake).
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SETTLEMENT_WEB_HEADERS}")
endif()
