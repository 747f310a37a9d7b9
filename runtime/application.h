#pragma once

#include "runtime/form_description.h"

namespace zantovel::runtime {

// Starts the program on the platform it was built for: builds its window, calls the load
// handler, shows the window and runs the event loop until the window is closed. Returns the
// process's exit status.
int run(int argc, char* argv[], const ProjectDescription& project);

} // namespace zantovel::runtime
