# sledloop-picturegen, which runs while the game is built (tools/picturegen):
#   SLEDLOOP_PICTUREGEN          the program, to run in a custom command
#   SLEDLOOP_PICTUREGEN_DEPENDS  what such a command depends on
#
# In a native build it is one more target of this build. In a cross build it
# must still run on the machine that builds, so it cannot be built with the
# cross compiler (nor run under an emulator, which would need Cairo built for
# the other system): it is built as a project of its own, with the build
# machine's compiler and its Cairo, and built again (a no-op when nothing
# changed) whenever this build is.
if(NOT CMAKE_CROSSCOMPILING)
  set(SLEDLOOP_PICTUREGEN $<TARGET_FILE:sledloop-picturegen>)
  set(SLEDLOOP_PICTUREGEN_DEPENDS sledloop-picturegen)
  return()
endif()

include(ExternalProject)
# The toolchain file looks for programs on the build machine: these are its own.
find_program(SLEDLOOP_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(sledloop_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/picturegen
  BINARY_DIR ${host_dir}
  # Nothing of the cross build's surroundings: no toolchain file, and the
  # build machine's own pkg-config files.
  CONFIGURE_COMMAND
    ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_LIBDIR --unset=PKG_CONFIG_PATH
      --unset=PKG_CONFIG_SYSROOT_DIR --unset=CMAKE_TOOLCHAIN_FILE
    ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${SLEDLOOP_HOST_CXX}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_dir}/sledloop-picturegen)
set(SLEDLOOP_PICTUREGEN ${host_dir}/sledloop-picturegen)
set(SLEDLOOP_PICTUREGEN_DEPENDS sledloop_host_tools ${host_dir}/sledloop-picturegen)
