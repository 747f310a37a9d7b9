/*
 * Joins a control's array name and decimal index with a hyphen.
 */
#include "runtime/control_table.h"

namespace zantovel::runtime {

std::string controlName(const ControlId& id)
{
    return std::string(id.name) + "-" + std::to_string(id.index);
}

} // namespace zantovel::runtime
