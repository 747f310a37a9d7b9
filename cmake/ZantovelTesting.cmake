# A QtTest executable registered with CTest. Tests run on the offscreen platform, so they need
# no display, whether started by ctest or by hand through the test's own environment. WAYLAND
# registers the same test a second time, on the wayland platform under a headless Weston.
find_program(WESTON weston)

function(zantovel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WAYLAND" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    # Link-time optimisation of Qt's test code only brings false warnings from GCC.
    set_target_properties(${name} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF
                                             INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO OFF)
    target_link_libraries(${name} PRIVATE zantovel_test_support ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_WAYLAND AND WESTON)
        add_test(NAME ${name}_wayland
                 COMMAND bash ${PROJECT_SOURCE_DIR}/test_support/with-headless-compositor.sh
                         ${WESTON} $<TARGET_FILE:${name}>)
    endif()
endfunction()
