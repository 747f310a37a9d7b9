#pragma once

#include <windows.h>

namespace zantovel::runtime::win32 {

// The dots per inch of the screen the window is on. Windows 10 tells each window its own;
// older ones have one for the whole system.
[[nodiscard]] int dotsPerInch(HWND window);

// The window's outer size for a client area of the given size, at the given density.
[[nodiscard]] SIZE windowSizeForClient(SIZE client, DWORD style, DWORD extendedStyle, int dpi);

} // namespace zantovel::runtime::win32
