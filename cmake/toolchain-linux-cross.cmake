# What both ARM Linux toolchains share; toolchain-linux-<arch>.cmake sets the triple, the
# processor and the emulator first. Cross-builds the Linux program with Debian's cross
# compilers against the target's own Qt, installed beside the build machine's by multiarch,
# and runs its tests under the user-mode emulator, which every ARM program is started through:
# the machine need not have registered it with the kernel.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${ZANTOVEL_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZANTOVEL_CROSS_TRIPLE}-g++)
# Multiarch: the target's libraries in /usr/lib/TRIPLE, its packages' CMake files with them.
set(CMAKE_LIBRARY_ARCHITECTURE ${ZANTOVEL_CROSS_TRIPLE})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZANTOVEL_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
# Qt's tools that run as the program is built (moc, rcc) are the build machine's own.
set(QT_HOST_PATH /usr)

find_program(ZANTOVEL_CROSS_EMULATOR_PATH ${ZANTOVEL_CROSS_EMULATOR} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZANTOVEL_CROSS_EMULATOR_PATH})
