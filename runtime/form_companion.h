#pragma once

#include "runtime/form_description.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zantovel::runtime {

// What stands beside the window where the platform has room for it, as the page has: it
// follows the window's clicks, once their handlers have run, and its own inputs. It shows
// itself as HTML: first its frame, as the page loads, then in parts, each the new content of
// one of its elements.
class FormCompanion {
public:
    struct Part {
        std::string elementId;
        std::string html;

        friend bool operator==(const Part&, const Part&) = default;
    };
    // The text of one of the window's single-line boxes.
    using TextOf = std::function<std::string(const ControlId&)>;

    virtual ~FormCompanion() = default;

    // What it shows before the program runs: the frame that started() fills in.
    [[nodiscard]] virtual std::string frame() const = 0;
    [[nodiscard]] virtual std::vector<Part> started() = 0;
    // A button's click handler has run, its error if any reported.
    [[nodiscard]] virtual std::vector<Part> clicked(const ControlId& button,
                                                    const TextOf& textOf) = 0;
    // One of the companion's own inputs holds a new value.
    [[nodiscard]] virtual std::vector<Part> inputChanged(std::string_view elementId,
                                                         std::string_view value) = 0;

protected:
    FormCompanion() = default;
    FormCompanion(const FormCompanion&) = default;
    FormCompanion& operator=(const FormCompanion&) = default;
};

} // namespace zantovel::runtime
