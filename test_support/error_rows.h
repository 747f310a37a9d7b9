#pragma once

#include "runtime/controls.h"
#include "runtime/error.h"

#include <functional>
#include <stdexcept>
#include <string_view>

// What a handler may throw, and the text of the report that the user reads, as every platform
// shows it. The handlers are given a window's controls, which have no element 7 of "Box".
namespace zantovel::testing::errors {

struct ErrorRow {
    const char* name;
    std::function<void(const runtime::Controls&)> handler;
    std::string_view report;
};

inline const ErrorRow errorRows[] = {
    {"runtime error", [](const runtime::Controls&) { throw runtime::overflowError(); },
     "Грешка при изпълнение '6':\n\nПрепълване"},
    {"missing element",
     [](const runtime::Controls& controls) { (void)controls.textBoxArray("Box").element(7); },
     "Грешка при изпълнение '340':\n\nЕлементът '7' на масива от контроли не съществува"},
    {"any other exception",
     [](const runtime::Controls&) { throw std::runtime_error("disk on fire"); },
     "Неочаквана грешка:\n\ndisk on fire"},
    {"not even an exception", [](const runtime::Controls&) { throw 42; },
     "Неочаквана грешка:\n\n?"},
};

// The row that a platform plays to show its report over its window.
inline const ErrorRow& overflowRow = errorRows[0];

} // namespace zantovel::testing::errors
