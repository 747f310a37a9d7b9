#pragma once

#include "runtime/form_description.h"
#include "test_support/scripted_code.h"

#include <array>
#include <string_view>

namespace zantovel::testing {

// The window of the runtimes' own tests: a control of each kind, made in an order unlike
// their tab order, a label that names a box, and scripted handlers. The label's text is one
// that the platform must show as it stands, not as markup of its own.
class TestForm {
public:
    TestForm(std::string_view labelText, std::string_view fontFamily)
        : controls_{
              runtime::ControlDescription{.kind = runtime::ControlKind::textBox,
                                          .id = {"Box", 3},
                                          .text = "три",
                                          .bounds = {22, 30, 1500, 300},
                                          .tabIndex = 1},
              runtime::ControlDescription{.kind = runtime::ControlKind::pushButton,
                                          .id = {"Button", 0},
                                          .text = "Go",
                                          .bounds = {1500, 30, 1500, 300},
                                          .tabIndex = 2},
              runtime::ControlDescription{.kind = runtime::ControlKind::textBox,
                                          .id = {"Box", 0},
                                          .bounds = {22, 600, 1500, 300},
                                          .tabIndex = 0},
              runtime::ControlDescription{.kind = runtime::ControlKind::label,
                                          .id = {"Caption", 0},
                                          .text = labelText,
                                          .bounds = {1500, 600, 1500, 300},
                                          .tabIndex = 3,
                                          .buddy = runtime::ControlId{"Box", 0}},
          },
          form_{
              .window = {.name = "Test",
                         .caption = "Test window",
                         .clientWidth = 4500,
                         .clientHeight = 1500,
                         .background = {1, 2, 3},
                         .font = {.family = fontFamily, .pointSize = 10}},
              .controls = controls_,
              .createCode = &createScriptedCode,
          },
          project_{.applicationName = "Tester", .startupForm = form_}
    {
    }
    // The descriptions point into each other.
    TestForm(const TestForm&) = delete;
    TestForm& operator=(const TestForm&) = delete;

    // A program whose start-up window this is, named "Tester".
    [[nodiscard]] const runtime::ProjectDescription& project() const { return project_; }

private:
    std::array<runtime::ControlDescription, 4> controls_;
    runtime::FormDescription form_;
    runtime::ProjectDescription project_;
};

} // namespace zantovel::testing
