# Every package the build uses, found here once and one way each: CMake's
# own config files where the package ships them, CMake's find modules for
# the rest, pkg-config only for Cairo, which has neither.
find_package(Threads REQUIRED)
if(NOT WIN32)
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

if(SLEDLOOP_WINDOW)
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  if(NOT WIN32)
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
