# What `cmake --install build/win32 --prefix DIR` puts into DIR: the DLL, its
# import libraries (mingw-w64 and COFF) and .def file, the public header and a CMake package that
# defines the imported target vomex32::vomex32. Nothing else of the build
# (tests, gallery, benchmarks) is installed.
# Without --prefix, install into the cross toolchain's root (as root): there the
# package is found by find_package of every project built with that toolchain.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND CMAKE_FIND_ROOT_PATH)
  list(GET CMAKE_FIND_ROOT_PATH 0 VOMEX_TOOLCHAIN_ROOT)
  set(CMAKE_INSTALL_PREFIX ${VOMEX_TOOLCHAIN_ROOT} CACHE PATH "Install prefix" FORCE)
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VOMEX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vomex32)

install(TARGETS vomex32 EXPORT vomex32Targets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${VOMEX_DEBUG_FILE} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/vomex32.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${VOMEX_DEF} ${VOMEX_COFF_IMPLIB} DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT vomex32Targets NAMESPACE vomex32:: DESTINATION ${VOMEX_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vomex32Config.cmake.in
  ${PROJECT_BINARY_DIR}/package/vomex32Config.cmake
  INSTALL_DESTINATION ${VOMEX_INSTALL_CMAKEDIR})
# The version file also refuses a consumer whose pointer size differs from
# the DLL's: 32-bit and 64-bit packages side by side pick themselves.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/vomex32ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/vomex32Config.cmake
              ${PROJECT_BINARY_DIR}/package/vomex32ConfigVersion.cmake
        DESTINATION ${VOMEX_INSTALL_CMAKEDIR})

# The release archive, vomex32-<version>-<arch>.zip (cmake/release.py), holds
# the installed tree and the component "release": the licence, the README,
# the change log, the reference, the quick-start program and the toolchain
# file that the README's recipes name. The architecture (VOMEX_ARCH, win32 or
# win64) is the one parameter of the archive's name; nothing of it goes into
# a plain install.
set(VOMEX_ARCHIVE_NAME vomex32-${PROJECT_VERSION}-${VOMEX_ARCH} CACHE INTERNAL
    "folder and file name of the release archive")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION . COMPONENT release EXCLUDE_FROM_ALL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs COMPONENT release EXCLUDE_FROM_ALL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/quickstart/ DESTINATION examples/quickstart
        COMPONENT release EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_TOOLCHAIN_FILE} DESTINATION cmake COMPONENT release EXCLUDE_FROM_ALL)
