/*
 * Lets a test supply a form's handlers as functions: the form is created with createScriptedCode,
 * and load and click then pass the window's controls to onLoad and onClick when these are set.
 */
#pragma once

#include "runtime/controls.h"
#include "runtime/form_code.h"
#include "runtime/form_description.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zantovel::testing {

// Handlers that do whatever the test at hand tells them to, and note every click.
struct ScriptedCode final : runtime::FormCode {
    explicit ScriptedCode(const runtime::Controls& controls) : controls(controls) {}

    void load() override
    {
        if (onLoad) {
            onLoad(controls);
        }
    }
    void click(std::string_view arrayName, std::int16_t index) override
    {
        // Noted before the handler runs, so a click whose handler throws is still recorded.
        clicks.push_back({arrayName, index});
        if (onClick) {
            onClick(controls);
        }
    }

    // Held by reference, so the controls must outlive this object.
    const runtime::Controls& controls;
    std::function<void(const runtime::Controls&)> onLoad;
    std::function<void(const runtime::Controls&)> onClick;
    std::vector<runtime::ControlId> clicks;
};

inline std::unique_ptr<runtime::FormCode> createScriptedCode(const runtime::Controls& controls)
{
    return std::make_unique<ScriptedCode>(controls);
}

} // namespace zantovel::testing
