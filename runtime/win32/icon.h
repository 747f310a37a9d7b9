#pragma once

#include "runtime/win32/gdi.h"

#include <windows.h>

namespace zantovel::runtime::win32 {

// The window's icons are the program file's: the same picture, kept there once, as the icon
// resource that Windows shows for the file. Big or small, at the size that Windows asks for
// at the given density.
[[nodiscard]] Icon programIcon(HINSTANCE instance, bool big, int dotsPerInch);
// The same at the system's own size, which the system keeps, for a window class: it lives as
// long as the program.
[[nodiscard]] HICON sharedProgramIcon(HINSTANCE instance, bool big);

} // namespace zantovel::runtime::win32
