#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zantovel::runtime {

// Each error has a fixed number, which the report shows beside its description, so that a
// user can tell one error from another whatever the wording.
enum class ErrorNumber : int {
    overflow = 6,
    missingElement = 340,
};

// A runtime error: a handler that meets one stops, and the runtime reports it to the user.
class Error : public std::exception {
public:
    Error(ErrorNumber number, std::string description);

    [[nodiscard]] int number() const noexcept { return static_cast<int>(number_); }
    [[nodiscard]] const std::string& description() const noexcept { return description_; }
    [[nodiscard]] const char* what() const noexcept override { return description_.c_str(); }

private:
    ErrorNumber number_;
    std::string description_;
};

// What the user reads when a handler stops with the error: its number and description.
[[nodiscard]] std::string errorReport(const Error& error);
// What the user reads when a handler stops with any other exception.
[[nodiscard]] std::string unexpectedErrorReport(std::string_view what);

[[nodiscard]] Error overflowError();
// A control array has no element at this index.
[[nodiscard]] Error missingElementError(int index);

} // namespace zantovel::runtime
