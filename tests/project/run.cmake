# Converts FIXTURES/Ledger.vbp with TOOL into WORK_DIR/app (and FIXTURES_odd/Harbour.vbp into
# WORK_DIR/odd), builds them with HARNESS against the Morphel installed in PREFIX, runs the
# harness's check of Ledger's forms, and starts both programs.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${TOOL} convert ${FIXTURES}/Ledger.vbp -o ${WORK_DIR}/app
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "convert failed: ${rc}\n${err}")
endif()
# Beside it, a project of the shapes real ones come in (two MDI forms, forms of one name, code
# pages, procedures written oddly, names that are macros): it builds and starts too.
execute_process(COMMAND ${TOOL} convert ${FIXTURES}_odd/Harbour.vbp -o ${WORK_DIR}/odd
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "convert of Harbour.vbp failed: ${rc}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${HARNESS} -B ${WORK_DIR}/build -G Ninja
                        -DGENERATED=${WORK_DIR}/app -DODD=${WORK_DIR}/odd -DCMAKE_PREFIX_PATH=${PREFIX}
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
foreach(program generated/Ledger odd/Harbour)
  execute_process(COMMAND ${WORK_DIR}/build/${program} TIMEOUT 3
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc MATCHES "timeout")
    message(FATAL_ERROR "the converted program ${program} stopped by itself: ${rc}\n${out}${err}")
  endif()
endforeach()
