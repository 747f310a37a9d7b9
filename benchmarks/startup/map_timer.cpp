// Starts a program on the X display in DISPLAY and reports how long it took until its first
// window was mapped, how long until the program first drew into that window, and the
// program's resident memory at each of those moments; then ends it.
// Prints one line: milliseconds to the map and to the first drawing, then kibibytes resident
// at the map and at the first drawing.
//
// A window that is mapped but not yet drawn shows the user nothing, so the first drawing is
// what a user sees as the start: the program's drawing in its window and, under a window
// manager, the manager's drawing of the frame around it (its title bar, with the icon), which
// may come after. Both are seen through the X Damage extension: the program's on its own
// window, the manager's on the frame, outside the program's window.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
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

// A window manager's frame: its top-level window, and where the program's window lies in it.
struct Frame {
    Window window;
    XRectangle program;
};

std::optional<Frame> frameAround(Display* display, Window program)
{
    Window top = program;
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, top, &root, &parent, &children, &count) == 0) {
            return std::nullopt;
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == None) {
            break;
        }
        top = parent;
    }
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = None;
    if (top == program || XGetWindowAttributes(display, program, &attributes) == 0 ||
        XTranslateCoordinates(display, program, top, 0, 0, &x, &y, &child) == 0) {
        return std::nullopt;
    }
    return Frame{top,
                 {static_cast<short>(x), static_cast<short>(y),
                  static_cast<unsigned short>(attributes.width),
                  static_cast<unsigned short>(attributes.height)}};
}

bool inside(const XRectangle& area, const XRectangle& bounds)
{
    return area.x >= bounds.x && area.y >= bounds.y &&
           area.x + area.width <= bounds.x + bounds.width &&
           area.y + area.height <= bounds.y + bounds.height;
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
    std::optional<Clock::time_point> programDrew;
    std::optional<Clock::time_point> frameDrawn;
    long mappedRss = -1;
    long drawnRss = -1;
    Window program = None;
    std::optional<Frame> frame;
    const auto drawn = [&] {
        return programDrew && (!frame || frameDrawn);
    };
    // A program that never shows or never draws its window must not hold the run up.
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    while (!mapped || !drawn()) {
        XEvent event;
        if (!nextEvent(display, deadline, event)) {
            std::fprintf(stderr, "map_timer: %s was not %s within 30 s\n", argv[1],
                         mapped ? "drawn" : "mapped");
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no drawing can come before the watch; every
            // rectangle, so that the frame's own drawing can be told from the program's.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify && !mapped) {
            mapped = Clock::now();
            mappedRss = residentKibibytes(child);
            if (program == None) {
                // No window manager: the program's window is the one mapped.
                program = event.xmap.window;
            }
        } else if (event.type == ReparentNotify && program == None) {
            // A window manager frames the program's window before it maps it.
            program = event.xreparent.window;
            frame = frameAround(display, program);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
            if (damage.drawable == program && !programDrew) {
                programDrew = Clock::now();
            } else if (frame && damage.drawable == frame->window && !frameDrawn &&
                       !inside(damage.area, frame->program)) {
                frameDrawn = Clock::now();
            }
            if (drawn() && drawnRss < 0) {
                drawnRss = residentKibibytes(child);
            }
        }
    }
    const Clock::time_point drewAll =
        frameDrawn ? std::max(*programDrew, *frameDrawn) : *programDrew;

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    std::printf("%.2f %.2f %ld %ld\n", millisecondsBetween(start, *mapped),
                millisecondsBetween(start, drewAll), mappedRss, drawnRss);
    return 0;
}
