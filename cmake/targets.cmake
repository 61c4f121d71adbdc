# The kinds of target the folders are made of. Each takes: name SOURCES ... USES ...

function(pins_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fno-exceptions)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# An executable that serves the build or the tests and is not installed.
function(pins_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fno-exceptions)
  target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# One of the programs a secretary starts.
function(pins_program name)
  pins_tool(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES PINS_PROGRAM ON RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
  install(TARGETS ${name} DESTINATION bin)
endfunction()
