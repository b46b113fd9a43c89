# The game's Windows resources (data/windows/sledloop.rc.in): the icon file
# that sledloop-picturegen writes from the window icon's pictures, and the
# version information. Included where the game's target is made.

# The version as the program file shows it: "1.00" for 1.0.
string(LENGTH "${PROJECT_VERSION_MINOR}" minor_digits)
set(minor ${PROJECT_VERSION_MINOR})
if(minor_digits EQUAL 1)
  set(minor 0${minor})
endif()
set(SLEDLOOP_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${minor})

set(SLEDLOOP_ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/sledloop.ico)
add_custom_command(
  OUTPUT ${SLEDLOOP_ICON_FILE}
  COMMAND ${SLEDLOOP_PICTUREGEN} icon ${SLEDLOOP_ICON_FILE}
  DEPENDS ${SLEDLOOP_PICTUREGEN_DEPENDS}
  COMMENT "Writing the program's icon file"
  VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/sledloop.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/sledloop.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/sledloop.rc PROPERTIES
  OBJECT_DEPENDS ${SLEDLOOP_ICON_FILE})
target_sources(sledloop PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/sledloop.rc ${SLEDLOOP_ICON_FILE})
