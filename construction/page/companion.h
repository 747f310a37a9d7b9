#pragma once

#include "construction/construction.h"
#include "runtime/form_companion.h"

#include <cstddef>
#include <memory>

// The construction beside the page's window, following its buttons and its step control.
namespace zantovel::construction::page {

// The window's controls that the construction follows.
struct WindowControls {
    runtime::ControlId calculate; // reads R from the radius box, as the area sum does
    runtime::ControlId clear;     // takes the construction back to its start
    runtime::ControlId radius;
    runtime::ControlId area;
    std::size_t radiusBoxLength = 0; // the most characters the radius box takes
    WindowCaptions captions{};
};

[[nodiscard]] std::unique_ptr<runtime::FormCompanion> companionFor(const WindowControls& controls);

} // namespace zantovel::construction::page
