#pragma once

#include "runtime/form_description.h"

class QTranslator;

namespace zantovel::runtime {

// Gives the running application the project's name, version and desktop entry.
void applyProjectIdentity(const ProjectDescription& project);

// Loads Qt's own texts (the text boxes' menu, the message boxes' buttons) in the project's
// language into the translator and installs it; returns false, leaving Qt's English, when
// Qt's translations for it are not installed.
bool installQtTranslation(QTranslator& translator, const ProjectDescription& project);

// Starts the program: builds its window, calls the load handler, shows the window and runs
// the event loop until the window is closed. Returns the process's exit status.
int run(int argc, char* argv[], const ProjectDescription& project);

} // namespace zantovel::runtime
