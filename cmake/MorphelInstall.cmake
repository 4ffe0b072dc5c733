# Install: per package component its public headers, its CMake export set and its pkg-config
# file; the generated version and export headers, the package config and version file. A
# component that was not built (only the tool was asked for, say) is left out, headers and all,
# and the rest installs.
include(CMakePackageConfigHelpers)

set(cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/morphel)
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(include_dir "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(include_dir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
install(FILES ${PROJECT_BINARY_DIR}/include/morphel/version.h
              ${PROJECT_BINARY_DIR}/include/morphel/export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/morphel)

# pkg-config files find the prefix from where they lie, so `cmake --install --prefix` moves them.
string(REGEX REPLACE "[^/]+" ".." pc_up ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(pc_prefix "\${pcfiledir}/${pc_up}")

get_property(components GLOBAL PROPERTY MORPHEL_COMPONENTS)
set(MORPHEL_CONFIG_COMPONENTS "")
set(MORPHEL_CONFIG_TABLE "")
foreach(component ${components})
  get_property(requires GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_REQUIRES)
  get_property(finds GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_FINDS)
  get_property(libraries GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_LIBRARIES)
  list(APPEND MORPHEL_CONFIG_COMPONENTS ${component})
  string(APPEND MORPHEL_CONFIG_TABLE "set(_morphel_requires_${component} ${requires})\n")
  string(APPEND MORPHEL_CONFIG_TABLE "set(_morphel_finds_${component}")
  foreach(find ${finds})
    string(APPEND MORPHEL_CONFIG_TABLE " \"${find}\"")
  endforeach()
  string(APPEND MORPHEL_CONFIG_TABLE ")\n")

  set(targets_file morphel-${component}-targets)
  install(EXPORT ${targets_file} NAMESPACE morphel:: DESTINATION ${cmake_dir})

  # pkg-config: morphel.pc is the core; every other component is morphel-<name>.pc.
  set(pc_name morphel)
  set(pc_description "Morphel: keeps a form's layout proportional to its size")
  if(NOT component STREQUAL "core")
    string(APPEND pc_name "-${component}")
    string(APPEND pc_description " (${component})")
  endif()
  set(pc_libs "")
  foreach(library ${libraries})
    string(PREPEND pc_libs "-l${library} ")
  endforeach()
  set(pc_cflags "")
  if(NOT BUILD_SHARED_LIBS)
    set(pc_cflags " -DMORPHEL_STATIC_DEFINE")
  endif()
  set(pc_modules "")
  foreach(required ${requires})
    if(required STREQUAL "core")
      list(APPEND pc_modules morphel)
    else()
      list(APPEND pc_modules morphel-${required})
    endif()
  endforeach()
  get_property(pc_public GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_PKGCONFIG)
  get_property(pc_private GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_PKGCONFIG_PRIVATE)
  string(JOIN " " pc_requires ${pc_modules} ${pc_public})
  string(JOIN " " pc_requires_private ${pc_private})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/morphel.pc.in
                 ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc @ONLY)

  # Left out at install time when the component's libraries were not built.
  set(built_check "")
  foreach(library ${libraries})
    string(APPEND built_check " OR NOT EXISTS \"$<TARGET_FILE:${library}>\"")
  endforeach()
  get_property(headers GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_HEADERS)
  get_property(header_root GLOBAL PROPERTY MORPHEL_COMPONENT_${component}_INCLUDE)
  set(header_install "")
  foreach(header ${headers})
    file(RELATIVE_PATH relative ${header_root} ${header})
    get_filename_component(folder ${relative} DIRECTORY)
    string(APPEND header_install
           "  file(INSTALL DESTINATION \"${include_dir}/${folder}\" TYPE FILE FILES \"${header}\")\n")
  endforeach()
  install(CODE "if(NOT (FALSE${built_check}))\n${header_install}endif()")
  if(built_check)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc
            DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    install(CODE "
      if(FALSE${built_check})
        message(STATUS \"Morphel: component ${component} was not built; not installed\")
        file(GLOB stale \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${cmake_dir}/${targets_file}*.cmake\")
        file(REMOVE \${stale}
             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/${pc_name}.pc\")
      endif()")
  endif()
endforeach()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/morphelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/morphelConfig.cmake INSTALL_DESTINATION ${cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/morphelConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/morphelConfig.cmake
              ${PROJECT_BINARY_DIR}/morphelConfigVersion.cmake
        DESTINATION ${cmake_dir})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morphel)
