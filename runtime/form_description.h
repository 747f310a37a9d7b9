#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// A window and its controls as data, in the units and terms the window was designed in; the
// runtime builds the real widgets from it.
namespace zantovel::runtime {

class Controls;
class FormCode;
class FormCompanion;

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A twip is 1/1440 inch; at 96 dots per inch 15 twips make a pixel.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string_view family{};
    int pointSize = 0;
    int weight = 400; // 400 normal, 700 bold
};

// Controls of one kind that share a name are an array, told apart by the index.
struct ControlId {
    std::string_view name{};
    std::int16_t index = 0;

    friend bool operator==(const ControlId&, const ControlId&) = default;
};

enum class ControlKind { label, textBox, pushButton };

enum class TextAlignment { left, centre };

struct ControlDescription {
    ControlKind kind = ControlKind::label;
    ControlId id{};
    std::string_view text{};
    TwipRect bounds{};
    int tabIndex = 0; // labels take no focus, but hold a place all the same
    TextAlignment alignment = TextAlignment::left;
    std::optional<Colour> background{}; // the system's when none
    bool multiLine = false;             // text boxes; multi-line ones wrap at their width
    bool verticalScrollBar = false;
    bool readOnly = false;
    bool visible = true;
    std::string_view accessibleName{}; // for a control that no label names
    std::optional<ControlId> buddy{};  // labels: the control that the label names
};

struct WindowDescription {
    std::string_view name{};
    std::string_view caption{};
    std::string_view accessibleName{};
    std::string_view icon{}; // the picture's name; each platform keeps its own copy of it
    int clientWidth = 0;     // twips
    int clientHeight = 0;
    Colour background{};
    Font font{};
};

// The window's event handlers, made once its controls exist.
using FormCodeFactory = std::function<std::unique_ptr<FormCode>(const Controls& controls)>;

// What stands beside the window, made as the window is.
using FormCompanionFactory = std::function<std::unique_ptr<FormCompanion>()>;

struct FormDescription {
    WindowDescription window{};
    std::span<const ControlDescription> controls{}; // in the order of creation
    FormCodeFactory createCode{};
};

struct ProjectDescription {
    std::string_view applicationName{};
    std::string_view version{};
    std::string_view desktopFileName{};
    // The platform's own texts follow it (a box's menu, the error report's button), as do the
    // fonts' script and the page's language.
    std::string_view interfaceLanguage{};

    const FormDescription& startupForm;
    // What stands beside the start-up window, on a platform with room for it; none elsewhere.
    FormCompanionFactory companion{};
};

} // namespace zantovel::runtime
