#include "runtime/application.h"

#include "runtime/win32/form.h"
#include "runtime/win32/wide_text.h"

#include <commctrl.h>
#include <exception>
#include <objbase.h>
#include <string>
#include <windows.h>

namespace zantovel::runtime {

namespace {

// COM on the window's thread, for the names that screen readers announce.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (initialised_) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

} // namespace

int run(int /*argc*/, char* /*argv*/[], const ProjectDescription& project)
{
    const ComApartment com;
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    try {
        win32::Form form(project.startupForm, project);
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
