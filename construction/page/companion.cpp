#include "construction/page/companion.h"

#include "construction/construction.h"
#include "construction/page/construction_page.h"

#include <charconv>
#include <string>

namespace zantovel::construction::page {

namespace {

class ConstructionCompanion final : public runtime::FormCompanion {
public:
    explicit ConstructionCompanion(const WindowControls& controls)
        : controls_(controls),
          construction_(constructionBeforePress(controls.captions, controls.radiusBoxLength))
    {
    }

    [[nodiscard]] std::string frame() const override { return frameHtml(); }
    [[nodiscard]] std::vector<Part> initialParts() override
    {
        // Leaves out the drawing and the step control, which the frame already holds for the first
        // step.
        return textParts(construction_, step_);
    }

    [[nodiscard]] std::vector<Part> partsAfterClick(const runtime::ControlId& button,
                                                    const TextOf& textOf) override
    {
        if (button == controls_.calculate) {
            const std::string radius = textOf(controls_.radius);
            const std::string area = textOf(controls_.area);
            construction_ = constructionFor({.radiusText = radius,
                                             .areaText = area,
                                             .radiusBoxLength = controls_.radiusBoxLength,
                                             .captions = controls_.captions});
            noteShown_ = false;
        } else if (button == controls_.clear) {
            noteShown_ = false;
            construction_ = constructionBeforePress(controls_.captions, controls_.radiusBoxLength);
            step_ = firstStep;
        } else {
            return {};
        }
        return allParts(construction_, step_);
    }

    [[nodiscard]] std::vector<Part> partsAfterEdit(const runtime::ControlId& box,
                                                   std::string_view text) override
    {
        if (box != controls_.radius) {
            return {};
        }
        std::vector<Part> parts = editedParts(construction_, text, noteShown_);
        noteShown_ = !parts.front().html.empty();
        return parts;
    }

    [[nodiscard]] std::vector<Part> partsAfterInput(std::string_view elementId,
                                                    std::string_view value) override
    {
        int step = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step);
        if (elementId != ids::step || error != std::errc{} || end != value.data() + value.size() ||
            step < firstStep || step > levelCount || step == step_) {
            return {};
        }
        step_ = step;
        return stepParts(construction_, step_);
    }

private:
    WindowControls controls_;
    // For the last press of the calculate button; in letters before it, and after the clear
    // button.
    Construction construction_;
    int step_ = firstStep;
    bool noteShown_ = false; // the note that the radius box holds another text than the one read
};

} // namespace

std::unique_ptr<runtime::FormCompanion> companionFor(const WindowControls& controls)
{
    return std::make_unique<ConstructionCompanion>(controls);
}

} // namespace zantovel::construction::page
