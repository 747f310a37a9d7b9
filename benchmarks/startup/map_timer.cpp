// Starts a program on the X display in DISPLAY and reports how long it took until its first
// window was mapped, how long until the program first drew into that window, and the
// program's resident memory at each of those moments; then ends it.
// Prints one line: milliseconds to the map and to the first drawing, then kibibytes resident
// at the map and at the first drawing.
//
// A window that is mapped but not yet drawn shows the user nothing, so the first drawing is
// what a user sees as the start. The drawing is seen through the X Damage extension, on the
// program's own window: under a window manager, the one that it puts into a frame.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace {

using Clock = std::chrono::steady_clock;

long residentKibibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

pid_t startQuietly(char* argv[])
{
    const pid_t child = fork();
    if (child == 0) {
        // What the program prints is not the measurement's business.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    return child;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A window may be gone by the time it is watched; that is no reason to stop.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// The next event, or false once the deadline has passed with none.
bool nextEvent(Display* display, Clock::time_point deadline, XEvent& event)
{
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == False) {
        std::fprintf(stderr, "map_timer: the display has no Damage extension\n");
        return 2;
    }
    // Top-level windows are the root's children: their creation, their mapping and their
    // move into a window manager's frame all show on the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSetErrorHandler(ignoreError);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = startQuietly(argv + 1);
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> drawn;
    long mappedRss = -1;
    long drawnRss = -1;
    Window drawnInto = None;
    // A program that never shows or never draws its window must not hold the run up.
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    while (!mapped || !drawn) {
        XEvent event;
        if (!nextEvent(display, deadline, event)) {
            std::fprintf(stderr, "map_timer: %s was not %s within 30 s\n", argv[1],
                         mapped ? "drawn" : "mapped");
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no drawing can come before the watch.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !mapped) {
            mapped = Clock::now();
            mappedRss = residentKibibytes(child);
            if (drawnInto == None) {
                // No window manager: the program's window is the one mapped.
                drawnInto = event.xmap.window;
            }
        } else if (event.type == ReparentNotify && drawnInto == None) {
            // A window manager frames the program's window before it maps it.
            drawnInto = event.xreparent.window;
        } else if (event.type == damageEvent + XDamageNotify && !drawn &&
                   reinterpret_cast<XDamageNotifyEvent&>(event).drawable == drawnInto) {
            drawn = Clock::now();
            drawnRss = residentKibibytes(child);
        }
    }

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    std::printf("%.2f %.2f %ld %ld\n", millisecondsBetween(start, *mapped),
                millisecondsBetween(start, *drawn), mappedRss, drawnRss);
    return 0;
}
