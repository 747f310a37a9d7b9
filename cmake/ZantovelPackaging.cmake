# The Windows program's zip file, made by cpack in the build folder. (The Linux program's
# packages are made from debian/ by Debian's own tools.)
if(NOT ZANTOVEL_PLATFORM STREQUAL "win32")
    return()
endif()
set(CPACK_PACKAGE_NAME zantovel)
set(CPACK_PACKAGE_VERSION ${ZANTOVEL_VERSION_TEXT})
# The Windows Installer's numeric form of it, which packaging/make-msi.sh reads from here.
set(CPACK_ZANTOVEL_INSTALLER_VERSION ${ZANTOVEL_INSTALLER_VERSION})
set(CPACK_PACKAGE_VENDOR "Zantovel developers")
set(CPACK_STRIP_FILES ON)
include(cmake/ZantovelWindowsPackage.cmake)
include(CPack)
