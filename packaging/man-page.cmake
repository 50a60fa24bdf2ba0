# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the man page of one program from its --help and --version output
# with help2man, as OUTPUT (troff) and OUTPUT.gz (gzip -9n, as installed).
#
#   cmake -DPROGRAM=path -DNAME=text -DINCLUDE=file.h2m -DOUTPUT=dir/prog.1
#         -DHELP2MAN=path -P man-page.cmake
#
# The program runs here, once for each option, on Qt's offscreen platform
# (the windows need a platform even for --help) and with a time limit;
# help2man then reads the captured texts through a small stand-in script, so
# it never starts the program itself.
# SOURCE_DATE_EPOCH, when set, dates the page (reproducible builds).

foreach(variable PROGRAM NAME INCLUDE OUTPUT HELP2MAN)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "man-page.cmake: ${variable} is not set")
  endif()
endforeach()
get_filename_component(program_name "${PROGRAM}" NAME)
set(work "${OUTPUT}.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# Set here rather than through "cmake -E env", so that the time limit stops
# the program itself and not a wrapper around it.
set(ENV{QT_QPA_PLATFORM} offscreen)
function(capture option result_var text_var)
  execute_process(
    COMMAND "${PROGRAM}" ${option}
    WORKING_DIRECTORY "${work}"
    TIMEOUT 5
    RESULT_VARIABLE result
    OUTPUT_VARIABLE text
    ERROR_QUIET)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

capture(--help help_result help_text)
if(help_result STREQUAL "0" AND NOT help_text STREQUAL "")
  capture(--version version_result version_text)
  if(NOT version_result STREQUAL "0" OR version_text STREQUAL "")
    message(FATAL_ERROR "${program_name} --version failed (${version_result})")
  endif()
else()
  message(FATAL_ERROR "${program_name} --help failed (${help_result})")
endif()

file(WRITE "${work}/help.txt" "${help_text}")
file(WRITE "${work}/version.txt" "${version_text}")
file(WRITE "${work}/${program_name}"
  "#!/bin/sh\n"
  "case \"$1\" in\n"
  "  --help) exec cat help.txt ;;\n"
  "  --version) exec cat version.txt ;;\n"
  "esac\n"
  "exit 1\n")
file(CHMOD "${work}/${program_name}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(
  COMMAND "${HELP2MAN}" --no-info --locale=C.UTF-8 --section=1 "--name=${NAME}"
          "--include=${INCLUDE}" "--output=${OUTPUT}" "./${program_name}"
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "help2man failed for ${program_name} (${result})")
endif()
execute_process(COMMAND gzip -9nc "${OUTPUT}" OUTPUT_FILE "${OUTPUT}.gz" RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "gzip failed for ${OUTPUT} (${result})")
endif()
file(REMOVE_RECURSE "${work}")
