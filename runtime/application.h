#pragma once

#include "runtime/form_description.h"

namespace zantovel::runtime {

// Starts the program on the platform it was built for: builds its window, runs the load
// handler and shows the window. A platform that owns its event loop runs it here until the
// window is closed; one whose loop belongs to its host, as a web page's does, returns once
// the window is up and leaves the window running. Returns the process's exit status.
int run(int argc, char* argv[], const ProjectDescription& project);

} // namespace zantovel::runtime
