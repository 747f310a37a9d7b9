#pragma once

#include "runtime/application.h"
#include "runtime/form_description.h"

class QTranslator;

namespace zantovel::runtime::qt {

// Gives the running application the project's name, version and desktop entry.
void applyProjectIdentity(const ProjectDescription& project);

// Loads Qt's own texts (the text boxes' menu, the message boxes' buttons) in the project's
// language into the translator and installs it; returns false, leaving Qt's English, when
// Qt's translations for it are not installed.
bool installQtTranslation(QTranslator& translator, const ProjectDescription& project);

// Whether the application runs on a Wayland compositor.
[[nodiscard]] bool onWayland();

} // namespace zantovel::runtime::qt
