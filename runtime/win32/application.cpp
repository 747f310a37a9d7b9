// The Win32 platform: Zantovel as a native Windows program, its window made of Windows' own
// controls with no toolkit beneath. It makes the window and its controls from the description
// at the screen's density, turns the window's messages (the keys that reach each control, the
// buttons' clicks and double clicks, a move to a screen of another density) into the form
// session's terms and carries out what the session asks. What is its own: the coloured buttons
// are drawn by the window (raised, sunken while pressed, with the focus mark); read-only boxes
// keep the white of every text box; the focus goes back to the control that had it when the
// window is active again, as in a dialog; the screen readers' names are set through Windows'
// dynamic annotation once the first frame is up; a button's Space is Windows' own, which sinks
// it on key down and presses it on key up. Under Wine, where the tests run, the annotation
// service answers E_NOTIMPL and no WM_DPICHANGED comes, so neither can be seen whole there, and
// Wine does not virtualise the density, so the manifest's awareness is checked in the file.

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
