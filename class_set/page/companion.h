#pragma once

#include "class_set/page/texts.h"
#include "runtime/form_companion.h"

#include <memory>

// The class set's part beside the page's window: the teacher's settings, names and class
// answers, kept in the page's memory alone, and the pupil's check, which puts the sheet's R
// into the radius box.
namespace zantovel::class_set::page {

struct WindowControls {
    runtime::ControlId radius; // the box that the checked sheet's R goes into
    Captions captions{};
};

[[nodiscard]] std::unique_ptr<runtime::FormCompanion> companionFor(const WindowControls& controls);

} // namespace zantovel::class_set::page
