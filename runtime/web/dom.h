#pragma once

#include <cstdint>

// The page's own functions (library.js), which make and change the window's elements. Texts
// are UTF-8; an element is named by its id.
extern "C" {
// The window, and the error report, in the window's font.
void zantovel_page_window(const char* caption, const char* language, const char* background,
                          const char* fontFamily, int fontPixels);
// The window's client area, in CSS pixels.
void zantovel_page_size(int width, int height);
// kind: "label", "input", "textarea" or "button"; forId: the box a label names, or "".
void zantovel_page_control(const char* kind, const char* id, const char* text, const char* forId,
                           const char* name, const char* background, int centred, int readOnly,
                           int visible, int scrollBar);
void zantovel_page_place(const char* id, int left, int top, int width, int height);
// Hands the page's events to the form: clicks, keys that it may take, and the browser's window
// losing and regaining the focus.
void zantovel_page_listen(std::uintptr_t form);
void zantovel_page_show();
char* zantovel_page_text(const char* id); // to be freed by the caller
void zantovel_page_set_text(const char* id, const char* text);
void zantovel_page_set_max_length(const char* id, int characters);
int zantovel_page_can_focus(const char* id);
void zantovel_page_focus(const char* id, int selectText);
void zantovel_page_report(const char* title, const char* text, const char* ok);
}
