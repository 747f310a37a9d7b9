#include "runtime/win32/icon.h"

#include "runtime/win32/dpi.h"

namespace zantovel::runtime::win32 {

namespace {

// The first icon of the program file, which Windows shows for the file itself.
constexpr WORD programIconResource = 1;

} // namespace

Icon programIcon(HINSTANCE instance, bool big, int dotsPerInch)
{
    // The resource holds a picture at each size that Windows asks for at 96, 144 and 192
    // dpi; LoadImage takes the one of the size asked for, and scales only at other densities.
    return Icon(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(programIconResource), IMAGE_ICON,
                   systemMetricAt(big ? SM_CXICON : SM_CXSMICON, dotsPerInch),
                   systemMetricAt(big ? SM_CYICON : SM_CYSMICON, dotsPerInch), 0)));
}

HICON sharedProgramIcon(HINSTANCE instance, bool big)
{
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(programIconResource), IMAGE_ICON,
                   GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON),
                   GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON), LR_SHARED));
}

} // namespace zantovel::runtime::win32
