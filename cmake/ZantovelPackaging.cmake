# The packages of the installed program, made by cpack in the build folder: a Debian package
# of the Linux program, a zip file of the Windows one.
set(CPACK_PACKAGE_NAME zantovel)
set(CPACK_PACKAGE_VERSION ${ZANTOVEL_VERSION_TEXT})
# The Windows Installer's numeric form of it, which scripts/make-msi.sh reads from here.
set(CPACK_ZANTOVEL_INSTALLER_VERSION ${ZANTOVEL_INSTALLER_VERSION})
set(CPACK_PACKAGE_VENDOR "Zantovel developers")
set(CPACK_PACKAGE_CONTACT "Zantovel developers <zantovel@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sum of the areas of squares inscribed in circles")
# Lines of at most 80 characters, as Debian's tools read them.
set(CPACK_PACKAGE_DESCRIPTION
    "A square is inscribed in a circle of radius R, a circle in that square, and\n\
so on without end. Zantovel states the problem in Bulgarian and gives the sum\n\
of the areas of all the squares, 4·R·R, for the radius that the user types.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)

if(ZANTOVEL_PLATFORM STREQUAL "win32")
    include(cmake/ZantovelWindowsPackage.cmake)
    include(CPack)
    return()
endif()

set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries it links, found by dpkg-shlibdeps; the font it asks for is no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
