# The number reader: fast_float's from_chars, header only, locale-free and correctly rounded,
# one reading of a number for every platform (the web's C++ library has none for doubles).
# Debian's libfast-float-dev puts it in /usr/include, which a cross compiler must not search
# whole, so its folder alone is copied into the build and searched there.
set(ZANTOVEL_FAST_FLOAT_INCLUDE /usr/include CACHE PATH "The folder that holds fast_float/")
if(NOT EXISTS ${ZANTOVEL_FAST_FLOAT_INCLUDE}/fast_float/fast_float.h)
    message(FATAL_ERROR "fast_float/fast_float.h is not in ${ZANTOVEL_FAST_FLOAT_INCLUDE}: "
                        "install libfast-float-dev, or set ZANTOVEL_FAST_FLOAT_INCLUDE")
endif()
file(COPY ${ZANTOVEL_FAST_FLOAT_INCLUDE}/fast_float DESTINATION ${PROJECT_BINARY_DIR}/fast_float)
add_library(zantovel_fast_float INTERFACE)
target_include_directories(zantovel_fast_float SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/fast_float)
