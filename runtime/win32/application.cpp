// The Win32 platform: a native Windows program of Windows' own controls, no toolkit beneath.
// It makes the window from the description at the screen's density and hands the form
// session the window's messages. Where it differs from the others:
// - the window draws its coloured buttons itself: raised, sunken while pressed, focus marked;
// - read-only boxes keep the white of every text box;
// - a move to a screen of another density lays the window out again;
// - the screen readers' names go in through Windows' dynamic annotation, after the first frame;
// - a button's Space is Windows' own, which sinks it on key down and presses it on key up.

#include "runtime/application.h"

#include "runtime/win32/form.h"
#include "runtime/win32/wide_text.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <string>

namespace zantovel::runtime {

int run(int /*argc*/, char* /*argv*/[], const ProjectDescription& project)
{
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    try {
        win32::Form form(project);
        form.start();
        MSG message{};
        BOOL got = FALSE;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return got == 0 ? static_cast<int>(message.wParam) : 1;
    } catch (const std::exception& error) {
        const std::wstring title = win32::toWide(project.applicationName);
        MessageBoxW(nullptr, win32::toWide(error.what()).c_str(), title.c_str(),
                    MB_OK | MB_ICONERROR);
        return 1;
    }
}

} // namespace zantovel::runtime
