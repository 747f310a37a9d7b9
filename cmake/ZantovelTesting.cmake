# How tests are made and registered. GoogleTest carries what needs no toolkit, on every
# platform; QtTest carries the Qt window. Cross builds run their tests through
# CMAKE_CROSSCOMPILING_EMULATOR, which add_test() puts before the program, and which the
# tests' scripts are handed before the program they start.

# GoogleTest from its sources, which Debian's googletest package ships for builds like ours
# that need it compiled with their own compiler; an installed GoogleTest elsewhere.
set(ZANTOVEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(EXISTS ${ZANTOVEL_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    # The web's programs run in one thread.
    if(EMSCRIPTEN)
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    # GoogleTest asks for an old CMake; link-time optimisation applies to it all the same.
    set(CMAKE_POLICY_DEFAULT_CMP0069 NEW)
    add_subdirectory(${ZANTOVEL_GOOGLETEST_SOURCE}/googletest
                     ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Its sources are not the project's to keep free of warnings.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
    find_package(GTest REQUIRED)
endif()

# A GoogleTest program registered with CTest.
function(zantovel_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zantovel_test_support GTest::gtest_main ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
endfunction()

if(ZANTOVEL_PLATFORM STREQUAL "qt")
    find_program(WESTON weston)
    # Debian's screen reader, which the test lists install; a package's build has none.
    find_program(ORCA orca)
endif()

# A QtTest program registered with CTest. It runs on the offscreen platform, so it needs no
# display, whether started by ctest or by hand through the test's own environment. WAYLAND
# registers the same test a second time, on the wayland platform under a headless Weston.
function(zantovel_add_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WAYLAND" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    # Link-time optimisation of Qt's test code only brings false warnings from GCC.
    set_target_properties(${name} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF
                                             INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO OFF)
    target_link_libraries(${name} PRIVATE zantovel_qt_test_support ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_WAYLAND AND WESTON)
        add_test(NAME ${name}_wayland
                 COMMAND bash ${PROJECT_SOURCE_DIR}/test_support/qt/with-headless-compositor.sh
                         ${WESTON} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    endif()
endfunction()
