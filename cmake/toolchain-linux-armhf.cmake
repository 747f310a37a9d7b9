# 32-bit ARM Linux (Debian's armhf: ARMv7 with hardware floating point), the Raspberry Pi 2
# and later on a 32-bit system.
set(ZANTOVEL_CROSS_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ZANTOVEL_CROSS_EMULATOR qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-linux-cross.cmake)
