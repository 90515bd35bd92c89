# Sets `variable` to every source file below the given folders.
function(veskora_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the program: a static library of the given sources.
function(veskora_library name)
  if(NOT ARGN)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(ARGN ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()

# Makes the compiled content a prerequisite of a program that reads it.
function(veskora_needs_content name)
  if(VESKORA_HAS_TOOLS)
    add_dependencies(${name} content)
  endif()
endfunction()
