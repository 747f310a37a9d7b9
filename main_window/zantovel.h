#pragma once

#include "runtime/controls.h"
#include "runtime/form_code.h"
#include "runtime/form_description.h"

#include <cstdint>
#include <string_view>

namespace zantovel {

// The names of the window's control arrays, the handlers' and the window's data alike.
namespace arrays {
inline constexpr std::string_view command1 = "Command1";
inline constexpr std::string_view label1 = "Label1";
inline constexpr std::string_view text1 = "Text1";
inline constexpr std::string_view text2 = "Text2";
} // namespace arrays

// The window's controls, each by its array and its index there.
namespace controls {
inline constexpr runtime::ControlId titleLabel{arrays::label1, 0};
inline constexpr runtime::ControlId radiusCaption{arrays::label1, 1};
inline constexpr runtime::ControlId areaCaption{arrays::label1, 2};
inline constexpr runtime::ControlId statementBox{arrays::text1, 0};
inline constexpr runtime::ControlId aphorismBox{arrays::text1, 1};
inline constexpr runtime::ControlId radiusBox{arrays::text2, 0};
inline constexpr runtime::ControlId areaBox{arrays::text2, 1};
inline constexpr runtime::ControlId calculateButton{arrays::command1, 0};
inline constexpr runtime::ControlId clearButton{arrays::command1, 1};
} // namespace controls

// The most characters that the radius box takes.
inline constexpr int radiusMaxLength = 4;

// The program's one window: the radius box, the area box and the buttons that fill them.
class Zantovel final : public runtime::FormCode {
public:
    explicit Zantovel(const runtime::Controls& controls) : controls_(controls) {}

    void load() override;
    void click(std::string_view arrayName, std::int16_t index) override;

private:
    // The Calculate button (0) shows the area sum for the radius; Clear (1) empties both boxes.
    void command1Click(std::int16_t index);
    [[nodiscard]] runtime::TextBox& textBox(const runtime::ControlId& id) const;

    const runtime::Controls& controls_;
};

// The window as data: its properties and its controls, in the order they are created.
[[nodiscard]] const runtime::FormDescription& zantovelForm();

// The program as a whole: its name, version and start-up window.
[[nodiscard]] const runtime::ProjectDescription& project();

} // namespace zantovel
