// The floor below any toolkit: a window of the program's client size drawn with raw Xlib and
// Xft, one line of Cyrillic text in the same font.

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>

int main()
{
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "minimal_xft: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 461, 290, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    // Equal least and greatest sizes ask the window manager for a fixed size. They are set before
    // mapping so that it finds them when it first handles the window.
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = 461;
    hints.min_height = hints.max_height = 290;
    XSetWMNormalHints(display, window, &hints);
    XStoreName(display, window, "Minimal");
    // Selected before the window is mapped; otherwise the first Expose could be missed and the
    // text never drawn.
    XSelectInput(display, window, ExposureMask);

    Visual* const visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);
    // Opened ahead of XMapWindow, so finding the font counts towards the time before the map.
    XftFont* const font = XftFontOpenName(display, screen, "Times New Roman-12");
    XftDraw* const draw = XftDrawCreate(display, window, visual, colormap);
    XftColor black{};
    XftColorAllocName(display, visual, colormap, "black", &black);
    XMapWindow(display, window);

    const char* const text = "Zantovel: Изчисли";
    // The loop has no exit: the process runs until it is ended from outside or loses the display.
    for (XEvent event;;) {
        XNextEvent(display, &event);
        // Drawn again on every Expose, as the server need not keep a window's contents.
        if (event.type == Expose && font != nullptr) {
            // The length is in bytes: 10 ASCII characters and 7 Cyrillic letters of two bytes make
            // 24.
            XftDrawStringUtf8(draw, &black, font, 10, 20, reinterpret_cast<const FcChar8*>(text),
                              static_cast<int>(std::strlen(text)));
            XFlush(display);
        }
    }
}
