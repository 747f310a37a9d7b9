#include "runtime/win32/icon.h"

namespace zantovel::runtime::win32 {

namespace {

// The first icon of the program file, which Windows shows for the file itself.
constexpr WORD programIconResource = 1;

} // namespace

Icon programIcon(HINSTANCE instance, bool big)
{
    return Icon(
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(programIconResource), IMAGE_ICON,
                                      GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON),
                                      GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON), 0)));
}

} // namespace zantovel::runtime::win32
