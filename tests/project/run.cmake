# Converts FIXTURES/Ledger.vbp with TOOL into WORK_DIR/app, builds it with HARNESS against the
# Morphel installed in PREFIX, runs the harness's check of its forms, and starts the program.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${TOOL} convert ${FIXTURES}/Ledger.vbp -o ${WORK_DIR}/app
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "convert failed: ${rc}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${HARNESS} -B ${WORK_DIR}/build -G Ninja
                        -DGENERATED=${WORK_DIR}/app -DCMAKE_PREFIX_PATH=${PREFIX}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Release
                        # What is written compiles clean under strict warnings.
                        "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configure failed: ${rc}\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 2
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "build failed: ${rc}\n${log}")
endif()
execute_process(COMMAND ${WORK_DIR}/build/project_check ${FIXTURES}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the converted project's check failed: ${rc}\n${out}${err}")
endif()
message(STATUS "${out}")
# The program itself starts and keeps running until it is stopped.
execute_process(COMMAND ${WORK_DIR}/build/generated/Ledger TIMEOUT 3
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc MATCHES "timeout")
  message(FATAL_ERROR "the converted program stopped by itself: ${rc}\n${out}${err}")
endif()
