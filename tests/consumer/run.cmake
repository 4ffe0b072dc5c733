# Configures, builds and runs one consumer project against an installed Morphel.
# Expects PREFIX (the installed package), SOURCE_DIR (the consumer), WORK_DIR, COMPILER and,
# optionally, HIDE (packages the consumer must do without, comma-separated).
file(REMOVE_RECURSE ${WORK_DIR})
set(hidden "")
string(REPLACE "," ";" HIDE "${HIDE}")
foreach(package ${HIDE})
  list(APPEND hidden -DCMAKE_DISABLE_FIND_PACKAGE_${package}=ON)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G Ninja
                        -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_CXX_COMPILER=${COMPILER} ${hidden}
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configure failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "build failed: ${rc}")
endif()
execute_process(COMMAND ${WORK_DIR}/consumer RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "consumer failed: ${rc}")
endif()
