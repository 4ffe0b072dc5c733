# Morphel needs C++23 with <expected>: GCC 12 or later, or clang 16 or later. One message says
# so, instead of a wall of errors from the first header that includes <expected>.
include(CheckCXXSourceCompiles)

string(CONCAT morphel_compiler_message
  "Morphel needs GCC 12 or later, or clang 16 or later, with C++23 and <expected>: this is "
  "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER}). "
  "Choose another with -DCMAKE_CXX_COMPILER=g++-12 or clang++-16 in a fresh build directory.")

if(NOT ((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
        OR (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 16)))
  message(FATAL_ERROR "${morphel_compiler_message}")
endif()

# Debian's clang 16 supports what libstdc++ 12's <expected> uses but reports an older concepts
# level, which hides the header; Morphel's own build states the level it actually has.
set(morphel_clang_concepts "")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 17)
  set(morphel_clang_concepts -U__cpp_concepts -D__cpp_concepts=202002L -Wno-builtin-macro-redefined)
endif()

list(JOIN morphel_clang_concepts " " concepts_flags)
set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX23_STANDARD_COMPILE_OPTION} ${concepts_flags}")
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([[
  #include <expected>
  int main() { std::expected<int, int> value{1}; return *value - 1; }
]] morphel_has_expected)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
if(NOT morphel_has_expected)
  unset(morphel_has_expected CACHE)
  message(FATAL_ERROR "${morphel_compiler_message}")
endif()
