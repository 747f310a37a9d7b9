#pragma once

#include <windows.h>

namespace zantovel::runtime::win32 {

// The dots per inch of the screen the window is on. Windows 10 tells each window its own;
// older ones have one for the whole system.
[[nodiscard]] int dotsPerInch(HWND window);

// A size that Windows gives in its system metrics (GetSystemMetrics' SM_...), for the given
// density: Windows 10 says it for any; older ones for their own, which is scaled.
[[nodiscard]] int systemMetricAt(int metric, int dotsPerInch);

// Gives the window a client area of the given size, keeping its frame as it is now: the
// frame that Windows draws for the window's density, whatever that is.
void resizeClientArea(HWND window, SIZE client);

} // namespace zantovel::runtime::win32
