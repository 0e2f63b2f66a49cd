if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles awaited lambdas into a use after free. Build with a preset (clang-19).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Designated initialisers leave fields out on purpose; fused multiply-adds would change saved floats and built content.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=lld)

if(FACETON_SANITIZERS)
  add_compile_options(-fsanitize=${FACETON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${FACETON_SANITIZERS})
endif()
if(FACETON_SANITIZERS MATCHES "undefined")
  # The address sanitizer catches what these catch, and they make up half of the generated code.
  add_compile_options(-fno-sanitize=vptr,null,alignment,pointer-overflow,function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Collects the sources below the given folders, so that adding a file means editing no list.
function(faceton_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(faceton_library name)
  add_library(${name} STATIC ${ARGN} "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")
  target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")
endfunction()

# Code that loops over pixels or vertices is optimised in test builds too.
function(faceton_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
