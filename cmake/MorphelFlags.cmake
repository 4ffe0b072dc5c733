# How Morphel's own targets are compiled. The warnings and the sanitizer and fuzzer
# instrumentation are directory options of Morphel's tree: every target defined under it gets
# them, and a project that adds Morphel with add_subdirectory keeps its own flags. What a user
# of the libraries must compile with travels on morphel_options.

add_library(morphel_options INTERFACE)
target_compile_features(morphel_options INTERFACE cxx_std_23)
if(NOT BUILD_SHARED_LIBS)
  # The export attribute is for shared libraries only (morphel/export.h).
  target_compile_definitions(morphel_options INTERFACE MORPHEL_STATIC_DEFINE)
endif()
install(TARGETS morphel_options EXPORT morphel-core-targets)

add_compile_options(${morphel_clang_concepts})
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (its bug
# 105329); the warning is kept on every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(MORPHEL_WERROR)
  add_compile_options(-Werror)
endif()

# GCC's and clang's "undefined" group leaves out the float checks: a double converted to an int
# it does not fit, and a floating-point division by zero. Every check stops the run, so a report
# cannot scroll past in a log while the run passes.
set(morphel_ub_checks undefined,float-cast-overflow,float-divide-by-zero)

if(MORPHEL_SANITIZE)
  add_compile_options(-fsanitize=address,${morphel_ub_checks} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,${morphel_ub_checks} -fno-sanitize-recover=all)
endif()

# The fuzz build instruments every library for coverage; the fuzz programs themselves link
# libFuzzer's main through morphel_fuzz_options (fuzz/CMakeLists.txt).
if(MORPHEL_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "the fuzz targets need clang (libFuzzer): "
                        "-DCMAKE_CXX_COMPILER=clang++-16")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,${morphel_ub_checks}
                      -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,${morphel_ub_checks})
endif()
