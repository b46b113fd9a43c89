# The Windows zip: the game and the replay tool, SDL's DLLs, the wave files,
# the fonts, the game's licence and every library's, in one folder that runs wherever it is
# unzipped (the game looks beside itself for its sounds and fonts).
#   cpack --preset windows    (scripts/windows does it, and tests the zip)

# The two typefaces the window draws with, from Debian's font packages,
# beside the programs in the build too, so that the tests under Wine find
# them where the player's copy has them.
set(SLEDLOOP_FONT_FILES
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    CACHE STRING "The font files shipped beside the Windows game")
set(SLEDLOOP_FONT_LICENCES
    "fonts-ipafont-gothic:/usr/share/doc/fonts-ipafont-gothic/copyright"
    "fonts-ipafont-gothic:/usr/share/doc/fonts-ipafont-gothic/Readme_IPAfont00303.txt"
    "fonts-dejavu-core:/usr/share/doc/fonts-dejavu-core/copyright"
    "fonts-dejavu-core:/usr/share/doc/fonts-dejavu-core/AUTHORS")
# MinGW's C, C++ and threads runtimes are linked into the programs.
set(SLEDLOOP_RUNTIME_LICENCES
    "mingw-w64:/usr/share/doc/mingw-w64-x86-64-dev/copyright"
    "gcc-runtime:/usr/share/doc/gcc-mingw-w64-base/copyright")

set(fonts)
foreach(font IN LISTS SLEDLOOP_FONT_FILES)
  get_filename_component(name ${font} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${font} ${CMAKE_BINARY_DIR}/bin/${name}
    DEPENDS ${font}
    COMMENT "Putting ${name} beside the programs")
  list(APPEND fonts ${CMAKE_BINARY_DIR}/bin/${name})
endforeach()
add_custom_target(sledloop_fonts ALL DEPENDS ${fonts})
install(FILES ${fonts} DESTINATION .)

install(FILES
  ${SLEDLOOP_WINDOWS_DEPS}/bin/SDL2.dll
  ${SLEDLOOP_WINDOWS_DEPS}/bin/SDL2_mixer.dll
  ${SLEDLOOP_WINDOWS_DEPS}/bin/SDL2_ttf.dll
  DESTINATION .)
install(DIRECTORY ${SLEDLOOP_WINDOWS_DEPS}/licenses/ DESTINATION licenses)
foreach(entry IN LISTS SLEDLOOP_FONT_LICENCES SLEDLOOP_RUNTIME_LICENCES)
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 folder)
  list(GET entry 1 file)
  install(FILES ${file} DESTINATION licenses/${folder})
endforeach()
# Which of Debian's source packages each library was built from.
install(FILES ${SLEDLOOP_WINDOWS_DEPS}/versions.txt DESTINATION licenses RENAME sources.txt)

configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in
               ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
# The game's own licence, beside the libraries' in licenses\.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME sledloop)
set(CPACK_PACKAGE_FILE_NAME sledloop-${PROJECT_VERSION}-windows-x64)
# One folder in the zip, named like it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
