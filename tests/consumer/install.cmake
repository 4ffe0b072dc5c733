# Installs Morphel into PREFIX for the consumer tests. With SOURCE_DIR given, first builds
# TARGETS alone in BUILD_DIR with BUILD_SHARED_LIBS=SHARED (the other kind of library than the
# build under test); the install then leaves out what was not built. Otherwise installs
# BUILD_DIR as it is.
file(REMOVE_RECURSE ${PREFIX})
if(SOURCE_DIR)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja
                          -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${COMPILER}
                          -DBUILD_SHARED_LIBS=${SHARED} -DMORPHEL_BUILD_TESTS=OFF
                          -DMORPHEL_BUILD_BENCH=OFF -DMORPHEL_BUILD_TOOLS=OFF
                  OUTPUT_QUIET RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "configure of the libraries failed: ${rc}")
  endif()
  # Other tests run beside this build.
  string(REPLACE "," ";" TARGETS "${TARGETS}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel 4 --target ${TARGETS}
                  OUTPUT_VARIABLE log
                  ERROR_VARIABLE log RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "build of the libraries failed: ${rc}\n${log}")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()

# Headers come only with their component: a folder of them never without its targets.
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${PREFIX}/include/morphel ${PREFIX}/include/morphel/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${PREFIX}/include/morphel/${folder})
    continue()
  endif()
  set(component ${folder})
  if(folder MATCHES "^(host|engine|control)$")
    set(component core)
  endif()
  file(GLOB_RECURSE targets ${PREFIX}/morphel-${component}-targets.cmake)
  if(NOT targets)
    message(FATAL_ERROR "include/morphel/${folder} installed without the ${component} component")
  endif()
endforeach()
