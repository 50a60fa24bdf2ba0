# SPDX-License-Identifier: GPL-3.0-or-later
# SETTLEMENT_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every
# target, stopping at the first report. float-cast-overflow is named on its
# own because GCC leaves it out of "undefined": a depth or count too large for
# its integer is exactly the kind of input the calculation has to refuse.
#
# SETTLEMENT_FUZZ: the same sanitizers plus libFuzzer's coverage
# instrumentation (clang only); the fuzz targets link libFuzzer itself.
if(SETTLEMENT_SANITIZE OR SETTLEMENT_FUZZ)
  set(SETTLEMENT_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  if(SETTLEMENT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      message(FATAL_ERROR "SETTLEMENT_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
    endif()
    list(APPEND SETTLEMENT_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${SETTLEMENT_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
