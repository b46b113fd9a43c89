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
foreach(name IN LISTS SLEDLOOP_WAVE_NAMES)
  list(APPEND data_files ${web_data}/${name})
  add_custom_command(OUTPUT ${web_data}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/bin/${name} ${web_data}/${name}
    DEPENDS sledloop_waves ${CMAKE_BINARY_DIR}/bin/${name} VERBATIM)
endforeach()
add_custom_target(sledloop_web_data DEPENDS ${data_files})
add_dependencies(sledloop sledloop_web_data)

target_link_options(sledloop PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
  --pre-js ${PROJECT_SOURCE_DIR}/src/platform/web/kept_files.js
  --preload-file ${web_data}@/sledloop)
# A new data file links the program again, which packs it.
set_property(TARGET sledloop APPEND PROPERTY LINK_DEPENDS
  ${data_files} ${PROJECT_SOURCE_DIR}/src/platform/web/kept_files.js)
