/*
 * Starts the program from its project description, after adding to a copy of it the factory for
 * the construction beside the window. The factory passes on which controls matter, the radius
 * box's limit and the captions as the form words them.
 */
#include "construction/page/companion.h"
#include "main_window/zantovel.h"
#include "runtime/application.h"
#include "runtime/form_rules.h"

#include <string>

int main(int argc, char* argv[])
{
    namespace controls = zantovel::controls;
    // Where the platform has room beside the window, the construction that it states.
    zantovel::runtime::ProjectDescription project = zantovel::project();
    // The lambda refers to the form through project, so project has to outlive every call to it.
    project.companion = [&form = project.startupForm] {
        const auto caption = [&form](const zantovel::runtime::ControlId& id) {
            return std::string(zantovel::runtime::quotedCaption(form.controls, id));
        };
        return zantovel::construction::page::companionFor(
            {.calculate = controls::calculateButton,
             .clear = controls::clearButton,
             .radius = controls::radiusBox,
             .area = controls::areaBox,
             .radiusBoxLength = zantovel::radiusMaxLength,
             .captions = {.calculate = caption(controls::calculateButton),
                          .radius = caption(controls::radiusCaption),
                          .area = caption(controls::areaCaption)}});
    };
    return zantovel::runtime::run(argc, argv, project);
}
