#include "class_set/page/companion.h"
#include "construction/page/companion.h"
#include "main_window/zantovel.h"
#include "runtime/application.h"
#include "runtime/form_companions.h"
#include "runtime/form_rules.h"

#include <memory>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    namespace controls = zantovel::controls;
    // Where the platform has room beside the window: the construction that the window
    // states, then the class set's part.
    zantovel::runtime::ProjectDescription project = zantovel::project();
    project.companion = [&form = project.startupForm] {
        const auto caption = [&form](const zantovel::runtime::ControlId& id) {
            return std::string(zantovel::runtime::quotedCaption(form.controls, id));
        };
        std::vector<std::unique_ptr<zantovel::runtime::FormCompanion>> companions;
        companions.push_back(zantovel::construction::page::companionFor(
            {.calculate = controls::calculateButton,
             .clear = controls::clearButton,
             .radius = controls::radiusBox,
             .area = controls::areaBox,
             .radiusBoxLength = zantovel::radiusMaxLength,
             .captions = {.calculate = caption(controls::calculateButton),
                          .radius = caption(controls::radiusCaption),
                          .area = caption(controls::areaCaption)}}));
        companions.push_back(zantovel::class_set::page::companionFor(
            {.radius = controls::radiusBox,
             .captions = {.calculate = caption(controls::calculateButton),
                          .area = caption(controls::areaCaption),
                          .radius = caption(controls::radiusCaption)}}));
        return zantovel::runtime::companionsTogether(std::move(companions));
    };
    return zantovel::runtime::run(argc, argv, project);
}
