# Every form of the version, each made from the project's MAJOR.MINOR.PATCH by one rule:
# - what users read, which names the packages' files: MAJOR.MINOR with two digits of MINOR,
#   and .PATCH after them where it is not 0 ("1.00", "1.02.1");
# - the Windows Installer's: MAJOR.MINOR.PATCH;
# - the program file's and its manifest's: MAJOR.MINOR.PATCH.0, with commas in the resource.
# The files that carry the version and the release's date are made here from their templates
# in resources/, before any target names them.
if(PROJECT_VERSION_MINOR LESS 10)
    set(minor "0${PROJECT_VERSION_MINOR}")
else()
    set(minor "${PROJECT_VERSION_MINOR}")
endif()
set(ZANTOVEL_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}")
if(NOT PROJECT_VERSION_PATCH EQUAL 0)
    string(APPEND ZANTOVEL_VERSION_TEXT ".${PROJECT_VERSION_PATCH}")
endif()
set(ZANTOVEL_INSTALLER_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(ZANTOVEL_FILE_VERSION "${ZANTOVEL_INSTALLER_VERSION}.0")
string(REPLACE "." "," ZANTOVEL_FILE_VERSION_COMMAS "${ZANTOVEL_FILE_VERSION}")

set(ZANTOVEL_VERSIONED_DIR ${PROJECT_BINARY_DIR}/generated/resources)
foreach(file version.h zantovel.rc zantovel.manifest ${ZANTOVEL_APP_ID}.metainfo.xml zantovel.1
             windows/README.txt)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${file}.in ${ZANTOVEL_VERSIONED_DIR}/${file}
                   @ONLY)
endforeach()
# For the scripts that name the packages' files.
file(WRITE ${PROJECT_BINARY_DIR}/generated/version.txt "${ZANTOVEL_VERSION_TEXT}\n")
