// The Win32 platform: a native Windows program of Windows' own controls, no toolkit beneath.
// It makes the window from the description and hands the form session the window's messages.
//   event loop        the program's own message loop; run() returns when the window closes
//   frame and place   Windows' frame; centred in the work area
//   density           the screen's: laid out at it, and again on a move to another density
//   coloured buttons  drawn by the window itself: raised, sunken while pressed, focus marked
//   read-only boxes   white as every text box, where Windows would grey them
//   boxes' menu       Windows' own
//   names for readers Windows' dynamic annotation, after the first frame
//   input methods     none: the window's one typed text is a number
//   error report      a modal message box, which the handler waits for
//   Tab at the ends   around the window
//   beside the window nothing
//   a button's Space  Windows' own: down on key down, pressed on key up
//   the end           closing the window ends the program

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
