#pragma once

#include "runtime/form_description.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantovel::runtime {

// What stands beside the window where the platform has room for it, as the page has: it
// follows the window's clicks, once their handlers have run, and its own inputs. It shows
// itself as HTML: first its frame, as the page loads, then in parts, each the new content of
// one of its elements. The form session owns it and hands its parts to the platform.
class FormCompanion {
public:
    struct Part {
        std::string elementId;
        std::string html;
        // It stands far below what the change shows first: a platform may show it a frame
        // later, so that the frame that answers a press need not lay it out.
        bool afterFrame = false;

        friend bool operator==(const Part&, const Part&) = default;
    };
    // The text of one of the window's single-line boxes: as the click handler read it, or
    // where it read none, as the box holds it now.
    using TextOf = std::function<std::string(const ControlId&)>;

    virtual ~FormCompanion() = default;

    // What it shows before the program runs: the frame that initialParts() fill in.
    [[nodiscard]] virtual std::string frame() const = 0;
    [[nodiscard]] virtual std::vector<Part> initialParts() = 0;
    // The parts that change once a button's click handler has run, its error if any reported.
    [[nodiscard]] virtual std::vector<Part> partsAfterClick(const ControlId& button,
                                                            const TextOf& textOf) = 0;
    // The parts that change once the user has edited one of the window's single-line boxes,
    // which now holds the text given; no handler has run.
    [[nodiscard]] virtual std::vector<Part> partsAfterEdit(const ControlId& box,
                                                           std::string_view text) = 0;
    // The parts that change once one of the companion's own inputs holds a new value, or one
    // of its forms is sent: then each of the form's fields first, then the button that sent it
    // by its name and value (the form's id and no value where no button did); or a button of
    // its own that sends no form is pressed, by its name and value.
    [[nodiscard]] virtual std::vector<Part> partsAfterInput(std::string_view elementId,
                                                            std::string_view value) = 0;

    // A text for one of the window's single-line boxes, as though the user typed it there.
    struct Typed {
        ControlId box;
        std::string text;
    };
    // What the last input asked to type into the window, once: none by default.
    [[nodiscard]] virtual std::optional<Typed> takeTyped() { return std::nullopt; }

protected:
    FormCompanion() = default;
    FormCompanion(const FormCompanion&) = default;
    FormCompanion& operator=(const FormCompanion&) = default;
};

} // namespace zantovel::runtime
