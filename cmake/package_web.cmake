# The web page's program: sledloop.js, sledloop.wasm and sledloop.data (the
# six waves and the two typefaces), which web/index.html loads. scripts/web
# puts them together in dist/sledloop-web.

# The two typefaces, as the Windows zip ships them.
set(SLEDLOOP_FONT_FILES
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    CACHE STRING "The font files the page carries")

set(web_data ${CMAKE_BINARY_DIR}/web-data)
set(data_files)
foreach(file IN LISTS SLEDLOOP_FONT_FILES)
  get_filename_component(name ${file} NAME)
  list(APPEND data_files ${web_data}/${name})
  add_custom_command(OUTPUT ${web_data}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${web_data}/${name}
    DEPENDS ${file} VERBATIM)
endforeach()
# The waves, synthesized by sledloop-wavegen built for this machine: the
# game's rules and the tool, without the window, the tests or the benchmarks.
include(ExternalProject)
find_program(SLEDLOOP_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
find_program(SLEDLOOP_HOST_CC NAMES cc gcc clang REQUIRED)
set(host_waves ${CMAKE_BINARY_DIR}/host-waves)
list(TRANSFORM SLEDLOOP_WAVE_NAMES PREPEND ${host_waves}/bin/ OUTPUT_VARIABLE host_wave_files)
ExternalProject_Add(sledloop_host_waves
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_waves}
  CONFIGURE_COMMAND
    ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE
    ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${SLEDLOOP_HOST_CXX}
      -DCMAKE_C_COMPILER=${SLEDLOOP_HOST_CC}
      -DSLEDLOOP_WINDOW=OFF -DSLEDLOOP_TESTS=OFF -DSLEDLOOP_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target sledloop_waves
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_wave_files})
foreach(name IN LISTS SLEDLOOP_WAVE_NAMES)
  list(APPEND data_files ${web_data}/${name})
  add_custom_command(OUTPUT ${web_data}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${host_waves}/bin/${name} ${web_data}/${name}
    DEPENDS sledloop_host_waves ${host_waves}/bin/${name} VERBATIM)
endforeach()
add_custom_target(sledloop_web_data DEPENDS ${data_files})
add_dependencies(sledloop sledloop_web_data)

target_link_options(sledloop PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
  --pre-js ${PROJECT_SOURCE_DIR}/src/platform/web/page_support.js
  --preload-file ${web_data}@/sledloop)
# A new data file links the program again, which packs it.
set_property(TARGET sledloop APPEND PROPERTY LINK_DEPENDS
  ${data_files} ${PROJECT_SOURCE_DIR}/src/platform/web/page_support.js)
