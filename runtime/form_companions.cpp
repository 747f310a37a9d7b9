#include "runtime/form_companions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zantovel::runtime {

namespace {

class Companions final : public FormCompanion {
public:
    explicit Companions(std::vector<std::unique_ptr<FormCompanion>> companions)
        : companions_(std::move(companions))
    {
    }

    [[nodiscard]] std::string frame() const override
    {
        std::string html;
        for (const auto& companion : companions_) {
            html += companion->frame();
        }
        return html;
    }
    [[nodiscard]] std::vector<Part> initialParts() override
    {
        return joined([](FormCompanion& companion) { return companion.initialParts(); });
    }
    [[nodiscard]] std::vector<Part> partsAfterClick(const ControlId& button,
                                                    const TextOf& textOf) override
    {
        return joined(
            [&](FormCompanion& companion) { return companion.partsAfterClick(button, textOf); });
    }
    [[nodiscard]] std::vector<Part> partsAfterEdit(const ControlId& box,
                                                   std::string_view text) override
    {
        return joined(
            [&](FormCompanion& companion) { return companion.partsAfterEdit(box, text); });
    }
    [[nodiscard]] std::vector<Part> partsAfterInput(std::string_view elementId,
                                                    std::string_view value) override
    {
        return joined(
            [&](FormCompanion& companion) { return companion.partsAfterInput(elementId, value); });
    }
    [[nodiscard]] std::optional<Typed> takeTyped() override
    {
        std::optional<Typed> typed;
        for (const auto& companion : companions_) {
            if (std::optional<Typed> own = companion->takeTyped(); own && !typed) {
                typed = std::move(own);
            }
        }
        return typed;
    }

private:
    template <class Parts> std::vector<Part> joined(Parts&& partsOf)
    {
        std::vector<Part> parts;
        for (const auto& companion : companions_) {
            std::vector<Part> own = partsOf(*companion);
            std::move(own.begin(), own.end(), std::back_inserter(parts));
        }
        return parts;
    }

    std::vector<std::unique_ptr<FormCompanion>> companions_;
};

} // namespace

std::unique_ptr<FormCompanion>
companionsTogether(std::vector<std::unique_ptr<FormCompanion>> companions)
{
    std::erase(companions, nullptr);
    if (companions.empty()) {
        return nullptr;
    }
    if (companions.size() == 1) {
        return std::move(companions.front());
    }
    return std::make_unique<Companions>(std::move(companions));
}

} // namespace zantovel::runtime
