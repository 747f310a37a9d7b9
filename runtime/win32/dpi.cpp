/*
 * Prefers user32.dll's per-density functions and otherwise works from the system's single density.
 * Each function is looked up once, at the first call that needs it, and the result, even null, is
 * kept in a static. Resizing needs no density: it measures the frame from the window itself.
 */
#include "runtime/win32/dpi.h"

namespace zantovel::runtime::win32 {

namespace {

// Looked up at run time: Windows 7 has neither.
template <class Function> Function user32Function(const char* name)
{
    // This takes no reference on the library, so there is nothing to free.
    HMODULE const user32 = GetModuleHandleW(L"user32.dll");
    return user32 == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

// The one density of the whole system, which Windows before 10 has for every window.
int systemDotsPerInch()
{
    HDC const screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The fallback also keeps the divisor in systemMetricAt above zero.
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

int dotsPerInch(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        // Zero means the window handle was not valid.
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    return systemDotsPerInch();
}

int systemMetricAt(int metric, int dotsPerInch)
{
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto getSystemMetricsForDpi =
        user32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi != nullptr) {
        return getSystemMetricsForDpi(metric, static_cast<UINT>(dotsPerInch));
    }
    // A metric of 32 at a system density of 96, asked for at 144, gives 32 * 144 / 96 = 48; MulDiv
    // rounds to the nearest whole number.
    return MulDiv(GetSystemMetrics(metric), dotsPerInch, systemDotsPerInch());
}

void resizeClientArea(HWND window, SIZE client)
{
    RECT outer{};
    RECT inner{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &inner);
    // A client rectangle starts at 0,0, so its right and bottom are its size. An outer width of
    // 416 around a client width of 400 leaves 16 for the frame, and a client of 600 then needs
    // 616.
    const LONG frameWidth = (outer.right - outer.left) - inner.right;
    const LONG frameHeight = (outer.bottom - outer.top) - inner.bottom;
    SetWindowPos(window, nullptr, 0, 0, client.cx + frameWidth, client.cy + frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zantovel::runtime::win32
