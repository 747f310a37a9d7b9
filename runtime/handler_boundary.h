#pragma once

#include "runtime/error.h"

#include <exception>
#include <string>

namespace zantovel::runtime {

// Runs one of the window's handlers where the platform's event loop calls it. Whatever the
// handler throws ends here, because no exception may unwind through an event loop or a
// window procedure; the text that the user is to read goes to report, which must not throw.
template <class Handler, class Report> void runHandler(Handler&& handler, Report&& report) noexcept
{
    std::string text;
    try {
        handler();
        return;
    } catch (const Error& error) {
        text = errorReport(error);
    } catch (const std::exception& error) {
        text = unexpectedErrorReport(error.what());
    } catch (...) {
        text = unexpectedErrorReport("?");
    }
    report(text);
}

} // namespace zantovel::runtime
