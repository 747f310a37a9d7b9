# The Windows program's zip file: Zantovel.exe, a read-me in Bulgarian and English, the
# licence, and the licences of what the program file holds, linked in statically.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(windows_architecture x64)
else()
    set(windows_architecture x86)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${ZANTOVEL_VERSION_TEXT}-windows-${windows_architecture}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# Texts for Windows' own editors, which older ones read only with CR LF.
set(texts ${PROJECT_BINARY_DIR}/package-texts)
function(zantovel_windows_text source destination)
    file(READ ${source} content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE ${destination} "${content}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
zantovel_windows_text(${ZANTOVEL_VERSIONED_DIR}/windows/README.txt ${texts}/README.txt)
zantovel_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${texts}/LICENSE.txt)
install(FILES ${texts}/README.txt ${texts}/LICENSE.txt DESTINATION .)

# The copyright files of the MinGW-w64 packages that built the program: the C runtime and
# winpthreads, and GCC's runtime libraries with the GCC Runtime Library Exception; and of the
# number reader, fast_float.
set(ZANTOVEL_RUNTIME_NOTICES
    "/usr/share/doc/mingw-w64-common/copyright=mingw-w64-runtime-and-winpthreads.txt"
    "/usr/share/doc/gcc-mingw-w64-base/copyright=gcc-runtime-libraries.txt"
    "/usr/share/doc/libfast-float-dev/copyright=fast_float.txt"
    CACHE STRING "The licences of the statically linked runtimes, as file=name in the package")
foreach(notice ${ZANTOVEL_RUNTIME_NOTICES})
    string(REPLACE "=" ";" parts ${notice})
    list(GET parts 0 source)
    list(GET parts 1 name)
    if(EXISTS ${source})
        zantovel_windows_text(${source} ${texts}/notices/${name})
        install(FILES ${texts}/notices/${name} DESTINATION notices)
    else()
        message(WARNING "${source} is not here: the package will lack ${name}")
    endif()
endforeach()
