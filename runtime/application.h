#pragma once

#include "runtime/form_description.h"

namespace zantovel::runtime {

// Gives the running application the project's name, version and desktop entry.
void applyProjectIdentity(const ProjectDescription& project);

// Starts the program: builds its window, calls the load handler, shows the window and runs
// the event loop until the window is closed. Returns the process's exit status.
int run(int argc, char* argv[], const ProjectDescription& project);

} // namespace zantovel::runtime
