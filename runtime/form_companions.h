#pragma once

#include "runtime/form_companion.h"

#include <memory>
#include <vector>

namespace zantovel::runtime {

// Several companions beside one window, their frames one after the other: each hears every
// event, and their parts are shown together. None where none is given, the empty ones left out.
[[nodiscard]] std::unique_ptr<FormCompanion>
companionsTogether(std::vector<std::unique_ptr<FormCompanion>> companions);

} // namespace zantovel::runtime
