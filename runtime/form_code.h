#pragma once

#include <cstdint>
#include <string_view>

namespace zantovel::runtime {

// A window's event handlers. The runtime calls them on the user-interface thread, one event
// at a time; a runtime error that one throws is reported to the user, and the window goes on.
class FormCode {
public:
    FormCode() = default;
    virtual ~FormCode() = default;
    FormCode(const FormCode&) = delete;
    FormCode& operator=(const FormCode&) = delete;

    // Once, after the controls exist and before the window is first shown.
    virtual void load() = 0;
    // A press of a button, given by its array's name and its index there.
    virtual void click(std::string_view arrayName, std::int16_t index) = 0;
};

} // namespace zantovel::runtime
