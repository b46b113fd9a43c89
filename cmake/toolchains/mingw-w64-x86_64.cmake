# Cross build for 64-bit Windows on Debian, with MinGW-w64.
#
#   deps=$(scripts/windows-deps | tail -n1)
#   cmake -S . -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DSLEDLOOP_WINDOWS_DEPS="$deps"
#
# SLEDLOOP_WINDOWS_DEPS is the prefix that scripts/windows-deps built (SDL2,
# SDL2_mixer and SDL2_ttf as DLLs).
# Without the cache variable the environment variable of the same name is
# used. find_package() and pkg-config look there and in MinGW's own folder,
# never in the host's /usr.
#
# When Wine is installed, programs built here run through
# scripts/wine-run, so ctest runs the Windows test programs as they
# are.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SLEDLOOP_WINDOWS_TRIPLET x86_64-w64-mingw32)

# The -posix compilers: with GCC 12 the default (win32 thread model) ones
# have no std::thread, std::mutex or std::async.
set(CMAKE_C_COMPILER ${SLEDLOOP_WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SLEDLOOP_WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SLEDLOOP_WINDOWS_TRIPLET}-windres)
# CMake does not guess the binutils from a compiler named "...-gcc-posix".
foreach(tool ar ranlib nm objdump strip dlltool)
  string(TOUPPER ${tool} upper)
  find_program(CMAKE_${upper} ${SLEDLOOP_WINDOWS_TRIPLET}-${tool})
endforeach()

if(NOT SLEDLOOP_WINDOWS_DEPS AND DEFINED ENV{SLEDLOOP_WINDOWS_DEPS})
  set(SLEDLOOP_WINDOWS_DEPS "$ENV{SLEDLOOP_WINDOWS_DEPS}")
endif()
set(SLEDLOOP_WINDOWS_DEPS "${SLEDLOOP_WINDOWS_DEPS}" CACHE PATH
    "Prefix of the Windows libraries that scripts/windows-deps built")
# try_compile() projects read this file again: hand them the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SLEDLOOP_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${SLEDLOOP_WINDOWS_TRIPLET})
if(SLEDLOOP_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${SLEDLOOP_WINDOWS_DEPS}")
  # Only the prefix's .pc files, none of the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${SLEDLOOP_WINDOWS_DEPS}/lib/pkgconfig")
else()
  set(ENV{PKG_CONFIG_LIBDIR} "/usr/${SLEDLOOP_WINDOWS_TRIPLET}/lib/pkgconfig")
endif()
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Run the built programs (tests, try_run) under Wine when it is here.
if(EXISTS /usr/lib/wine/wine64)
  get_filename_component(_sledloop_wine_run
      "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run" ABSOLUTE)
  if(SLEDLOOP_WINDOWS_DEPS)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        "${_sledloop_wine_run};--deps;${SLEDLOOP_WINDOWS_DEPS}")
  else()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${_sledloop_wine_run}")
  endif()
endif()
