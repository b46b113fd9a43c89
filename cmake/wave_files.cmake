# SLEDLOOP_WAVE_NAMES: the six wave files, read from the one list the game
# plays them by, for the build, the install and the tests.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/state/texts.h wave_lines
     REGEX "^inline constexpr std::string_view k[A-Za-z]+ = \"[a-z]+\\.wav\";$")
set(SLEDLOOP_WAVE_NAMES)
foreach(line IN LISTS wave_lines)
  string(REGEX REPLACE ".*\"([a-z]+\\.wav)\".*" "\\1" name "${line}")
  list(APPEND SLEDLOOP_WAVE_NAMES ${name})
endforeach()
list(LENGTH SLEDLOOP_WAVE_NAMES wave_count)
if(NOT wave_count EQUAL 6)
  message(FATAL_ERROR "src/state/texts.h names ${wave_count} wave files, not 6: ${SLEDLOOP_WAVE_NAMES}")
endif()
