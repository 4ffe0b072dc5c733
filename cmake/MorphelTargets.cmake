# The functions that declare Morphel's libraries and the package components they belong to.

include(GenerateExportHeader)

# morphel_check_sources(DIR FILE...): every .cpp in DIR is one of FILE (full paths), so a new
# file cannot be left out of the build unnoticed. Under MORPHEL_WERROR a forgotten file stops
# the configure.
function(morphel_check_sources dir)
  file(GLOB present ${dir}/*.cpp)
  list(REMOVE_ITEM present ${ARGN})
  list(TRANSFORM present REPLACE "^.*/" "")
  if(present)
    set(level WARNING)
    if(MORPHEL_WERROR)
      set(level FATAL_ERROR)
    endif()
    file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${dir})
    message(${level} "${where}: ${present} in no source list; add to ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endfunction()

# morphel_skipped(WHAT REASON): one line in the configure output for a part left out.
function(morphel_skipped what reason)
  message(STATUS "Morphel: ${what} skipped: ${reason}")
endfunction()

# morphel_component(NAME [REQUIRES component...] [FINDS "package args"...]
#                   [PKGCONFIG module...] [PKGCONFIG_PRIVATE module...]
#                   [INCLUDE dir] HEADERS pattern...): a package component.
# REQUIRES names the components its targets link, FINDS the find_dependency() calls its targets
# need, PKGCONFIG and PKGCONFIG_PRIVATE the pkg-config modules of the same dependencies (public
# headers include the first; the second only a static link needs). HEADERS are its public
# headers, as paths or globs relative to INCLUDE (default include/); they install with the
# component's libraries and only where those were built. Declare components in dependency
# order, after their libraries.
function(morphel_component name)
  cmake_parse_arguments(ARG "" "INCLUDE" "REQUIRES;FINDS;PKGCONFIG;PKGCONFIG_PRIVATE;HEADERS"
                        ${ARGN})
  if(NOT ARG_INCLUDE)
    set(ARG_INCLUDE ${PROJECT_SOURCE_DIR}/include)
  endif()
  list(TRANSFORM ARG_HEADERS PREPEND ${ARG_INCLUDE}/ OUTPUT_VARIABLE patterns)
  file(GLOB headers LIST_DIRECTORIES false ${patterns})
  if(ARG_HEADERS AND NOT headers)
    message(FATAL_ERROR "morphel_component(${name}): no header matches ${ARG_HEADERS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY MORPHEL_COMPONENTS ${name})
  foreach(field REQUIRES FINDS PKGCONFIG PKGCONFIG_PRIVATE INCLUDE)
    set_property(GLOBAL PROPERTY MORPHEL_COMPONENT_${name}_${field} ${ARG_${field}})
  endforeach()
  set_property(GLOBAL PROPERTY MORPHEL_COMPONENT_${name}_HEADERS ${headers})
endfunction()

# morphel_library(TARGET EXPORT_NAME name COMPONENT component [BASE dir] SOURCES file...
#                 [ELSEWHERE file...] [INCLUDE dir] [DEPS ...] [PRIVATE_DEPS ...]): a library
# (static, or shared with BUILD_SHARED_LIBS) from files under BASE (default src/), installed and
# exported as morphel::<name> in the component's export set. Every .cpp in the folders of
# SOURCES must be one of SOURCES or ELSEWHERE (files that belong to another target). Only
# symbols marked MORPHEL_EXPORT leave a shared library.
function(morphel_library target)
  cmake_parse_arguments(ARG "" "EXPORT_NAME;COMPONENT;BASE;INCLUDE"
                        "SOURCES;ELSEWHERE;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_BASE)
    set(ARG_BASE ${PROJECT_SOURCE_DIR}/src)
  endif()
  if(NOT ARG_INCLUDE)
    set(ARG_INCLUDE ${PROJECT_SOURCE_DIR}/include)
  endif()
  list(TRANSFORM ARG_SOURCES PREPEND ${ARG_BASE}/ OUTPUT_VARIABLE sources)
  list(TRANSFORM ARG_ELSEWHERE PREPEND ${ARG_BASE}/ OUTPUT_VARIABLE elsewhere)
  set(folders ${sources})
  list(TRANSFORM folders REPLACE "/[^/]*$" "")
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    morphel_check_sources(${folder} ${sources} ${elsewhere})
  endforeach()
  add_library(${target} ${sources})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${ARG_INCLUDE}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${ARG_BASE})
  target_link_libraries(${target} PUBLIC morphel_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # While the major version is 0 every minor version may change the binary interface.
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${ARG_EXPORT_NAME}
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    # Installed, a shared library finds the others beside it.
    INSTALL_RPATH $ORIGIN
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    # Every library shares one export header (morphel/export.h); on ELF the attribute is the
    # same where a library is built and where it is used.
    DEFINE_SYMBOL morphel_EXPORTS)
  add_library(morphel::${ARG_EXPORT_NAME} ALIAS ${target})
  install(TARGETS ${target} EXPORT morphel-${ARG_COMPONENT}-targets OPTIONAL
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY MORPHEL_COMPONENT_${ARG_COMPONENT}_LIBRARIES ${target})
endfunction()
