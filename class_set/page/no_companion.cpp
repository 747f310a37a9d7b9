// What the desktop programs link in place of the class set's part of the page: their platforms
// show nothing beside the window.
#include "class_set/page/companion.h"

namespace zantovel::class_set::page {

std::unique_ptr<runtime::FormCompanion> companionFor(const WindowControls& /*controls*/)
{
    return nullptr;
}

} // namespace zantovel::class_set::page
