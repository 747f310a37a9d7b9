# 64-bit ARM Linux (Debian's arm64): the Raspberry Pi 3, 4 and 5 on a 64-bit system.
set(ZANTOVEL_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZANTOVEL_CROSS_EMULATOR qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-linux-cross.cmake)
