// What the desktop programs link in place of the construction: their platforms show nothing
// beside the window, so nothing of the page's construction goes into their program files.
#include "construction/page/companion.h"

namespace zantovel::construction::page {

std::unique_ptr<runtime::FormCompanion> companionFor(const WindowControls& /*controls*/)
{
    return nullptr;
}

} // namespace zantovel::construction::page
