# How everything is compiled, and where the results go.

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Kind of build" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(DATA_DIR ${PROJECT_BINARY_DIR}/share/pintally)
set(SAMPLE_DIR ${PROJECT_BINARY_DIR}/sample)
file(MAKE_DIRECTORY ${DATA_DIR})
install(DIRECTORY ${DATA_DIR} DESTINATION share)

include_directories(${PROJECT_SOURCE_DIR})

# Code for a position-independent executable whatever the compiler's default: a program linked
# whole is linked -static-pie, which needs it.
add_compile_options(-fPIE)

# No fused multiply-add: printed digits depend on each step being rounded by itself.
add_compile_options(-ffp-contract=off -ffunction-sections -fdata-sections)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # False alarms about "text" + std::string.
endif()
if(PINTALLY_WERROR)
  add_compile_options(-Werror)
endif()

if(PINTALLY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -g1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
elseif(PINTALLY_SHARED_LIBS)
  add_link_options(LINKER:--gc-sections)
else()
  # Loading shared libraries costs a start a fifth of its time to the first screen, so a program
  # links in all it uses. The tools and tests, which use libraries that may come only shared, link
  # in the C++ library alone; a program linked whole would break if it also took that.
  add_link_options(LINKER:--gc-sections
    "$<IF:$<BOOL:$<TARGET_PROPERTY:PINS_PROGRAM>>,-static-pie,-static-libstdc++;-static-libgcc>")
endif()
