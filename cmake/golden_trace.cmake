# Plays one stage script through sledloop-replay and diffs the whole output
# with the golden trace committed beside it; with UPDATE=ON writes it anew.
#   cmake -DREPLAY=... -DSCRIPT=.../stageN.txt -DWORK=... [-DUPDATE=ON] -P golden_trace.cmake
# EMULATOR (its words joined by "|") runs the tool of a cross build: Wine
# runs the Windows one, whose output must be the same to the byte.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REGEX REPLACE "\\.txt$" ".trace" golden "${SCRIPT}")
get_filename_component(name "${golden}" NAME)
set(actual "${WORK}/${name}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${emulator} "${REPLAY}" "${SCRIPT}" OUTPUT_FILE "${actual}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sledloop-replay ${SCRIPT} exited with ${status}")
endif()

if(UPDATE)
  file(COPY_FILE "${actual}" "${golden}" ONLY_IF_DIFFERENT)
  message(STATUS "golden trace: ${golden}")
  return()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${golden}" "${actual}"
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u "${golden}" "${actual}" OUTPUT_VARIABLE diff)
  string(SUBSTRING "${diff}" 0 6000 diff)
  message(FATAL_ERROR "the trace of ${SCRIPT} differs from ${golden}:\n${diff}\n"
          "A change that means it: cmake --build BUILD --target golden-traces, and say why "
          "in the commit message.")
endif()
