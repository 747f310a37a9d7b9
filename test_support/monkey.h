#pragma once

// Random keys, pastes and clicks over the whole window, played through a platform's driver,
// checking after every step what must always hold. The seed is printed;
// ZANTOVEL_MONKEY_SEED replays a run and ZANTOVEL_MONKEY_STEPS makes it longer.

#include "area_sum/area_sum.h"
#include "main_window/zantovel.h"
#include "runtime/controls.h"
#include "runtime/error.h"
#include "runtime/form_code.h"
#include "runtime/form_description.h"
#include "test_support/monkey_inputs.h"
#include "test_support/window_rows.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zantovel::testing::monkey {

// What one press of a button left behind, seen right after its handler.
struct Press {
    std::int16_t button;
    std::string radius;
    std::string area;
    bool failed; // the handler stopped with an error
};

// Zantovel's window with handlers that note every press, for a window to be made from.
class PressLog {
public:
    PressLog()
        : form_{.window = zantovelForm().window,
                .controls = zantovelForm().controls,
                .createCode =
                    [this](const runtime::Controls& controls) {
                        return std::make_unique<Recorder>(zantovelForm().createCode(controls),
                                                          controls, presses_);
                    }},
          project_{.applicationName = zantovel::project().applicationName,
                   .version = zantovel::project().version,
                   .desktopFileName = zantovel::project().desktopFileName,
                   .interfaceLanguage = zantovel::project().interfaceLanguage,
                   .startupForm = form_}
    {
    }
    PressLog(const PressLog&) = delete;
    PressLog& operator=(const PressLog&) = delete;

    [[nodiscard]] const runtime::ProjectDescription& project() const { return project_; }
    // The presses since the last call.
    [[nodiscard]] std::vector<Press> take() { return std::exchange(presses_, {}); }

private:
    class Recorder final : public runtime::FormCode {
    public:
        Recorder(std::unique_ptr<runtime::FormCode> code, const runtime::Controls& controls,
                 std::vector<Press>& presses)
            : code_(std::move(code)), controls_(controls), presses_(presses)
        {
        }
        void load() override { code_->load(); }
        void click(std::string_view arrayName, std::int16_t index) override
        {
            try {
                code_->click(arrayName, index);
            } catch (...) {
                note(index, true);
                throw;
            }
            note(index, false);
        }

    private:
        void note(std::int16_t index, bool failed)
        {
            presses_.push_back(
                {index, textOf(controls::radiusBox), textOf(controls::areaBox), failed});
        }

        [[nodiscard]] std::string textOf(const runtime::ControlId& id) const
        {
            return controls_.textBoxArray(id.name).element(id.index).text();
        }

        std::unique_ptr<runtime::FormCode> code_;
        const runtime::Controls& controls_;
        std::vector<Press>& presses_;
    };

    std::vector<Press> presses_;
    runtime::FormDescription form_;
    runtime::ProjectDescription project_;
};

// What a platform's driver does to its window and reads from it. Keys and characters go to the
// control that has the focus, or to the window when none has.
class Window {
public:
    virtual ~Window() = default;

    virtual void type(std::string_view character) = 0; // one character, UTF-8
    virtual void press(Key key) = 0;
    // Puts the text on the clipboard and pastes it with the keyboard.
    virtual void paste(std::string_view text) = 0;
    // A click in the control, at a fraction of its width and height.
    virtual void click(const runtime::ControlId& id, double x, double y) = 0;
    // A click anywhere in the client area, at a fraction of its width and height.
    virtual void clickWindow(double x, double y) = 0;

    [[nodiscard]] virtual std::string text(const runtime::ControlId& box) const = 0;
    // The texts of the error reports so far, in order.
    [[nodiscard]] virtual std::vector<std::string> messages() const = 0;
    [[nodiscard]] virtual bool messageBoxOpen() const = 0;
    [[nodiscard]] virtual bool windowOpen() const = 0;
};

struct Outcome {
    std::string failure; // empty when every step kept every rule
    int steps = 0;
    int calculations = 0;
    int overflows = 0;
};

namespace detail {

inline std::optional<std::string> expectedArea(const std::string& radius)
{
    try {
        return areaSum(radius);
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

inline std::size_t characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

inline int environmentOr(const char* name, int fallback)
{
    const char* const value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

inline void randomStep(Window& window, Random& random)
{
    switch (pickStep(random)) {
    case StepKind::type:
        window.type(typedCharacters.at(random.below(typedCharacters.size())));
        break;
    case StepKind::key:
        window.press(everyKey.at(random.below(everyKey.size())));
        break;
    case StepKind::paste:
        if (random.below(2) == 0) {
            // Most pastes worth making replace the radius.
            window.click(rows::radiusBox, 0.5, 0.5);
            window.press(Key::selectAll);
        }
        window.paste(pasteTexts.at(random.below(pasteTexts.size())));
        break;
    case StepKind::clickControl: {
        // The small buttons too, anywhere in them.
        const runtime::ControlId& id =
            rows::everyControl.at(random.below(rows::everyControl.size()));
        const double x = random.fraction();
        window.click(id, x, random.fraction());
        break;
    }
    case StepKind::clickWindow: {
        const double x = random.fraction();
        window.clickWindow(x, random.fraction());
        break;
    }
    case StepKind::calculate:
        window.click(rows::calculateButton, 0.5, 0.5);
        break;
    }
}

} // namespace detail

// Plays the steps, or as many as fit in the time bound, on a window made from the log's
// project, and stops at the first step after which a rule does not hold.
inline Outcome play(Window& window, PressLog& log, int defaultSteps,
                    std::chrono::seconds timeBound = std::chrono::seconds(120))
{
    const auto seed = static_cast<std::uint32_t>(
        detail::environmentOr("ZANTOVEL_MONKEY_SEED", static_cast<int>(defaultSeed)));
    const int steps = detail::environmentOr("ZANTOVEL_MONKEY_STEPS", defaultSteps);
    std::printf("monkey: seed %u, %d steps\n", seed, steps);
    Random random(seed);
    const auto end = std::chrono::steady_clock::now() + timeBound;

    Outcome outcome;
    (void)log.take();
    for (; outcome.steps < steps && std::chrono::steady_clock::now() < end; ++outcome.steps) {
        const std::string where = "step " + std::to_string(outcome.steps) + ": ";
        const std::string areaBefore = window.text(rows::areaBox);
        const std::size_t messagesBefore = window.messages().size();

        detail::randomStep(window, random);

        const std::string radius = window.text(rows::radiusBox);
        const std::vector<std::string> messages = window.messages();
        if (detail::characters(radius) > 4) {
            outcome.failure = where + "the radius box holds " + radius;
            break;
        }
        std::string area = areaBefore;
        std::size_t reports = messagesBefore;
        for (const Press& press : log.take()) {
            if (press.button == 1) {
                if (!press.radius.empty() || !press.area.empty() || press.failed) {
                    outcome.failure = where + "Clear left " + press.radius + " / " + press.area;
                }
            } else if (const std::optional<std::string> expected =
                           detail::expectedArea(press.radius)) {
                if (press.failed || press.area != *expected) {
                    outcome.failure = where + "Calculate for " + press.radius + " gave " +
                                      press.area + " instead of " + *expected;
                }
                ++outcome.calculations;
            } else {
                if (!press.failed || press.area != area) {
                    outcome.failure = where + "the overflow for " + press.radius +
                                      " changed the area box to " + press.area;
                } else if (reports >= messages.size() ||
                           messages[reports] != rows::overflowMessage) {
                    outcome.failure = where + "no overflow reported for " + press.radius;
                }
                ++reports;
                ++outcome.overflows;
            }
            area = press.area;
        }
        if (!outcome.failure.empty()) {
            break;
        }
        if (window.text(rows::areaBox) != area) {
            outcome.failure = where + "the area box changed without a press";
        } else if (messages.size() != reports) {
            outcome.failure = where + "a message without a failed press";
        } else if (window.messageBoxOpen()) {
            outcome.failure = where + "a message box stayed open";
        } else if (!window.windowOpen()) {
            outcome.failure = where + "the window closed";
        }
        if (!outcome.failure.empty()) {
            break;
        }
    }
    std::printf("monkey: %d steps, %d calculations, %d overflows reported\n", outcome.steps,
                outcome.calculations, outcome.overflows);
    return outcome;
}

} // namespace zantovel::testing::monkey
