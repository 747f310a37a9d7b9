// The web platform: one page, compiled to WebAssembly, its window made of the browser's own
// elements in a panel of CSS pixels. The elements are made from the description as the page
// is built (markup.h); the program takes them over through the page's functions (library.js)
// and hands the form session their events.
//   event loop        the browser's; run() returns once the window is up
//   frame and place   none of its own; the page's style sheet places the window in the viewport
//   density           CSS pixels, which the browser scales
//   coloured buttons  the browser's, raised and sunken by the page's style sheet
//   read-only boxes   white as every text box, as the browser draws them
//   boxes' menu       the browser's
//   names for readers the elements' own labels, from the description's names
//   input methods     the browser's
//   error report      a modal dialog of the page, which the handler does not wait for
//   Tab at the ends   on to the rest of the page
//   beside the window what the project puts there, following its clicks
//   a button's Space  the browser's own: pressed on key up
//   the end           closing the tab ends it all

#include "runtime/application.h"

#include "runtime/web/form.h"
#include "runtime/web/keyboard.h"

#include <cstdint>
#include <emscripten/console.h>
#include <emscripten/emscripten.h>
#include <exception>

namespace zantovel::runtime {

int run(int /*argc*/, char* /*argv*/[], const ProjectDescription& project)
{
    try {
        // The page holds the window for as long as it is open; closing it ends the program.
        auto* const form = new web::Form(project);
        form->start();
        return 0;
    } catch (const std::exception& error) {
        emscripten_console_error(error.what());
        return 1;
    }
}

} // namespace zantovel::runtime

extern "C" {

EMSCRIPTEN_KEEPALIVE void zantovel_web_pressed(std::uintptr_t form, const char* elementId)
{
    reinterpret_cast<zantovel::runtime::web::Form*>(form)->pressed(elementId);
}

EMSCRIPTEN_KEEPALIVE int zantovel_web_key(std::uintptr_t form, const char* elementId,
                                          const char* key, const char* code, int modifiers,
                                          int autoRepeat)
{
    using zantovel::runtime::KeyModifiers;
    // The page packs the modifiers as bits, in the order of this struct's members.
    const KeyModifiers held{.shift = (modifiers & 1) != 0,
                            .control = (modifiers & 2) != 0,
                            .alt = (modifiers & 4) != 0,
                            .meta = (modifiers & 8) != 0};
    return reinterpret_cast<zantovel::runtime::web::Form*>(form)->keyPressed(
               elementId, zantovel::runtime::web::keyPressOf(key, code, held, autoRepeat != 0))
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE void zantovel_web_edited(std::uintptr_t form, const char* elementId)
{
    reinterpret_cast<zantovel::runtime::web::Form*>(form)->edited(elementId);
}

EMSCRIPTEN_KEEPALIVE void zantovel_web_companion_input(std::uintptr_t form, const char* elementId,
                                                       const char* value)
{
    reinterpret_cast<zantovel::runtime::web::Form*>(form)->companionInput(elementId, value);
}

EMSCRIPTEN_KEEPALIVE void zantovel_web_activation(std::uintptr_t form, int active,
                                                  const char* focusedElementId,
                                                  int focusBesideWindow)
{
    reinterpret_cast<zantovel::runtime::web::Form*>(form)->activationChanged(
        active != 0, focusedElementId, focusBesideWindow != 0);
}
}
