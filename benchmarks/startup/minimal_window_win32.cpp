// The yardstick for the Windows program's start-up: the least Win32 window of the same client
// size, one label in the same font, in the same two scripts as the program's texts.

#include <windows.h>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Closing the window reaches this through DefWindowProcW, which destroys it on WM_CLOSE. The
    // quit message posted here ends the loop in main().
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main()
{
    HINSTANCE const instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index stands in for a brush only with 1 added, which keeps index 0 apart
    // from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"Minimal";
    RegisterClassW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT rect{0, 0, 461, 290};
    // Grows the client area by the borders and title bar. Left and top become negative, so the
    // outer size must be taken as differences.
    AdjustWindowRect(&rect, style, FALSE);
    HWND const window = CreateWindowExW(
        0, L"Minimal", L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT, rect.right - rect.left,
        rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
    HWND const label = CreateWindowExW(0, L"STATIC", L"Zantovel: Изчисли", WS_CHILD | WS_VISIBLE, 0,
                                       0, 305, 25, window, nullptr, instance, nullptr);
    LOGFONTW font{};
    // 12 points at 96 dots per inch are 12 × 96 / 72 = 16 pixels; the minus sign asks for
    // character height, not cell height.
    font.lfHeight = -MulDiv(12, 96, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = RUSSIAN_CHARSET;
    lstrcpyW(font.lfFaceName, L"Times New Roman");
    HFONT const handle = CreateFontIndirectW(&font);
    // The label uses the font without owning it, so the handle must outlive the message loop.
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message{};
    // GetMessageW gives 0 for the quit message and −1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(handle);
    return 0;
}
