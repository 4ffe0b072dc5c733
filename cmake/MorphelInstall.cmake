include(CMakePackageConfigHelpers)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/morphel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
install(EXPORT morphelTargets NAMESPACE morphel::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/morphel)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/morphelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/morphelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/morphel)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/morphelConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/morphelConfig.cmake
              ${PROJECT_BINARY_DIR}/morphelConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/morphel)
