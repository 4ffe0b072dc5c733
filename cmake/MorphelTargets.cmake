# Shared compile settings and the one function that declares a Morphel library.

add_library(morphel_options INTERFACE)
target_compile_features(morphel_options INTERFACE cxx_std_23)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(morphel_options INTERFACE
    $<BUILD_INTERFACE:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion>)
  # GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (its bug
  # 105329); the warning is kept on every other compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(morphel_options INTERFACE $<BUILD_INTERFACE:-Wno-restrict>)
  endif()
  if(MORPHEL_WERROR)
    target_compile_options(morphel_options INTERFACE $<BUILD_INTERFACE:-Werror>)
  endif()
  if(MORPHEL_SANITIZE)
    target_compile_options(morphel_options INTERFACE
      $<BUILD_INTERFACE:-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer>)
    target_link_options(morphel_options INTERFACE
      $<BUILD_INTERFACE:-fsanitize=address,undefined -fno-sanitize-recover=undefined>)
  endif()
endif()
install(TARGETS morphel_options EXPORT morphelTargets)

# morphel_library(NAME folder EXPORT_NAME name DEPS ...): a static library from src/<folder>,
# installed and exported as morphel::<name>.
function(morphel_library target)
  cmake_parse_arguments(ARG "" "FOLDER;EXPORT_NAME" "DEPS;PRIVATE_DEPS;EXTRA_FOLDERS" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDER} ${ARG_EXTRA_FOLDERS})
    file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC morphel_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${ARG_EXPORT_NAME}
                                             POSITION_INDEPENDENT_CODE ON)
  add_library(morphel::${ARG_EXPORT_NAME} ALIAS ${target})
  install(TARGETS ${target} EXPORT morphelTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
