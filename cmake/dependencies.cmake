# Every package the build uses, found here once and one way each: CMake's
# own config files where the package ships them, CMake's find modules for
# the rest, pkg-config only for Cairo, which has neither.
find_package(Threads REQUIRED)
if(NOT WIN32 AND NOT EMSCRIPTEN)
  # The PNG files of sledloop-pictures and of the end-to-end tests' captures:
  # tools of the Linux build only. The game reads and writes no PNG.
  find_package(PNG REQUIRED)
endif()
if(NOT CMAKE_CROSSCOMPILING)
  # Only sledloop-picturegen draws with Cairo, on the machine that builds; a
  # cross build builds it apart (cmake/host_tools.cmake), with its own Cairo.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()

if(SLEDLOOP_WINDOW AND EMSCRIPTEN)
  # The libraries that scripts/web-deps built, never emscripten's own ports
  # (which its sysroot's SDL2 would download while building).
  set(SLEDLOOP_WEB_DEPS "" CACHE PATH "The prefix that scripts/web-deps prints")
  if(NOT EXISTS "${SLEDLOOP_WEB_DEPS}/lib/cmake/SDL2/SDL2Config.cmake")
    message(FATAL_ERROR "SLEDLOOP_WEB_DEPS must name the prefix of scripts/web-deps")
  endif()
  list(PREPEND CMAKE_FIND_ROOT_PATH ${SLEDLOOP_WEB_DEPS})
  list(PREPEND CMAKE_PREFIX_PATH ${SLEDLOOP_WEB_DEPS})
  set(SDL2_DIR ${SLEDLOOP_WEB_DEPS}/lib/cmake/SDL2)
  set(SDL2_mixer_DIR ${SLEDLOOP_WEB_DEPS}/lib/cmake/SDL2_mixer)
  set(SDL2_ttf_DIR ${SLEDLOOP_WEB_DEPS}/lib/cmake/SDL2_ttf)
endif()
if(SLEDLOOP_WINDOW)
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  # Static builds name their targets apart.
  foreach(library SDL2 SDL2_mixer SDL2_ttf)
    if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
      add_library(${library}::${library} ALIAS ${library}::${library}-static)
    endif()
  endforeach()
  if(NOT WIN32 AND NOT EMSCRIPTEN)
    find_package(Fontconfig REQUIRED)
    find_package(X11 REQUIRED)
  endif()
endif()

if(SLEDLOOP_TESTS)
  if(CMAKE_CROSSCOMPILING)
    # No GoogleTest is built for the target system: Debian's sources of it
    # (the googletest package) are built with the tests.
    set(SLEDLOOP_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(BUILD_GMOCK OFF CACHE BOOL "")
    set(INSTALL_GTEST OFF CACHE BOOL "")
    add_subdirectory(${SLEDLOOP_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Its code is not ours to keep free of warnings.
    target_compile_options(gtest PRIVATE -w)
    target_compile_options(gtest_main PRIVATE -w)
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()

if(SLEDLOOP_BENCH)
  find_package(benchmark REQUIRED)
endif()
