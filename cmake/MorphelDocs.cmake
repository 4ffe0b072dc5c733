# API documentation from the public headers with Doxygen: the `docs` target writes
# <build>/docs/html. Where Doxygen is found and tests are built, the test docs_without_warnings
# runs it and fails on any warning.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  morphel_skipped("the API documentation (docs)" "Doxygen not found (doxygen)")
  return()
endif()

set(MORPHEL_DOCS_INPUT ${PROJECT_SOURCE_DIR}/include/morphel ${PROJECT_BINARY_DIR}/include/morphel)
set(MORPHEL_DOCS_STRIP ${PROJECT_SOURCE_DIR}/include ${PROJECT_BINARY_DIR}/include)
foreach(adapter qt qtfrm)
  if(TARGET morphel_${adapter})
    list(APPEND MORPHEL_DOCS_INPUT ${PROJECT_SOURCE_DIR}/adapters/${adapter}/include/morphel)
    list(APPEND MORPHEL_DOCS_STRIP ${PROJECT_SOURCE_DIR}/adapters/${adapter}/include)
  endif()
endforeach()
list(JOIN MORPHEL_DOCS_INPUT " " MORPHEL_DOCS_INPUT)
list(JOIN MORPHEL_DOCS_STRIP " " MORPHEL_DOCS_STRIP)

set(MORPHEL_DOCS_DIR ${PROJECT_BINARY_DIR}/docs)
set(MORPHEL_DOCS_WARN_AS_ERROR NO)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
add_custom_target(docs COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
                  COMMENT "API documentation in ${MORPHEL_DOCS_DIR}/html" VERBATIM)

if(MORPHEL_BUILD_TESTS)
  set(MORPHEL_DOCS_DIR ${PROJECT_BINARY_DIR}/docs-check)
  set(MORPHEL_DOCS_WARN_AS_ERROR FAIL_ON_WARNINGS)
  configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile-check @ONLY)
  file(MAKE_DIRECTORY ${MORPHEL_DOCS_DIR})
  add_test(NAME docs_without_warnings
           COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile-check)
endif()
