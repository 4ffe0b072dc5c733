# Configures, builds and runs one consumer project against an installed Morphel.
# Expects PREFIX (the installed package), SOURCE_DIR (the consumer), WORK_DIR, COMPILER and,
# optionally, HIDE (packages the consumer must do without, comma-separated) and
# PKG_CONFIG_MODULE (build it once more with that module's flags) and ARGS (for the program).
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
execute_process(COMMAND ${WORK_DIR}/consumer ${ARGS} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "consumer failed: ${rc}")
endif()

# The same program through pkg-config, where the consumer names its module.
if(PKG_CONFIG_MODULE)
  find_program(pkg_config pkg-config)
  if(NOT pkg_config)
    return()
  endif()
  set(ENV{PKG_CONFIG_PATH} ${PREFIX}/lib/pkgconfig)
  execute_process(COMMAND ${pkg_config} --cflags --libs --static ${PKG_CONFIG_MODULE}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "pkg-config ${PKG_CONFIG_MODULE} failed: ${rc}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  execute_process(COMMAND ${COMPILER} -std=c++23 ${SOURCE_DIR}/main.cpp ${flags}
                          -Wl,-rpath,${PREFIX}/lib -o ${WORK_DIR}/consumer-pkg-config
                  RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "build through pkg-config failed: ${rc}")
  endif()
  execute_process(COMMAND ${WORK_DIR}/consumer-pkg-config RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "consumer built through pkg-config failed: ${rc}")
  endif()
endif()
