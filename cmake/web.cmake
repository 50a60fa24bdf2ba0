# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build (emcmake, Debian's emscripten): the calculation,
# presentation and command-line libraries and the page's module in web/.
#
# Debian's CMake files of nlohmann-json and CLI11 add -isystem /usr/include,
# which would put the native C library's headers before emscripten's. The
# header-only libraries are instead reached through a folder that holds only
# them, with package files of our own (cmake/web/).
set(SETTLEMENT_WEB_HEADERS ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${SETTLEMENT_WEB_HEADERS})
foreach(library nlohmann CLI fmt)
  if(NOT EXISTS ${SETTLEMENT_WEB_HEADERS}/${library})
    file(CREATE_LINK /usr/include/${library} ${SETTLEMENT_WEB_HEADERS}/${library} SYMBOLIC)
  endif()
endforeach()
set(nlohmann_json_DIR ${PROJECT_SOURCE_DIR}/cmake/web CACHE PATH "" FORCE)
set(CLI11_DIR ${PROJECT_SOURCE_DIR}/cmake/web CACHE PATH "" FORCE)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# fmt for the number texts (presentation/texts/float_text.cpp), header-only.
include_directories(SYSTEM ${SETTLEMENT_WEB_HEADERS})

# The input-file reader and CLI11 report problems with exceptions.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# em++ runs its JavaScript optimiser with node, which finds acorn among
# Debian's node modules only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
