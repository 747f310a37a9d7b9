#pragma once

#include <cstdint>

// The page's own functions (library.js), which take over the window's elements that the page
// loaded with and change them. Texts are UTF-8; an element is named by its id.
extern "C" {
// Whether the window has the control's element.
int zantovel_page_has(const char* id);
// Hands the page's events to the form: clicks, keys that it may take, what stands beside the
// window, and the browser's window losing and regaining the focus.
void zantovel_page_listen(std::uintptr_t form);
// The window is the program's: it hands the form the presses made before it was.
void zantovel_page_started(std::uintptr_t form);
void zantovel_page_show();
char* zantovel_page_text(const char* id); // to be freed by the caller
void zantovel_page_set_text(const char* id, const char* text);
void zantovel_page_set_max_length(const char* id, int characters);
void zantovel_page_set_html(const char* id, const char* html);
// The same once the page has shown its next frame, the element busy until then; the newest
// contents given by either function win.
void zantovel_page_set_html_after_frame(const char* id, const char* html);
int zantovel_page_can_focus(const char* id);
void zantovel_page_focus(const char* id, int selectText);
void zantovel_page_report(const char* title, const char* text, const char* ok);
}
