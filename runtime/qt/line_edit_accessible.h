#pragma once

namespace zantovel::runtime::qt {

// Gives screen readers a single-line box's whole text (see the source for why); once is
// enough, and again does nothing.
void installLineEditAccessibility();

} // namespace zantovel::runtime::qt
