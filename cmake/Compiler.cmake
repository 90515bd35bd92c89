if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Veskora needs Clang 19 or later (GCC 12 destroys temporaries inside "
                      "co_await twice). Configure with a preset: cmake --preset dev")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Thin archives only list their objects, which saves copying them after every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-unused-parameter
                    -Wno-missing-field-initializers -Wno-overloaded-virtual
                    "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 implements std::stable_sort with a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld LINKER:--as-needed)

option(VESKORA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VESKORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without this sloppiness ccache declines every file that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()
