#include "construction/page/companion.h"
#include "main_window/zantovel.h"
#include "runtime/application.h"

int main(int argc, char* argv[])
{
    // Where the platform has room beside the window, the construction that it states.
    zantovel::runtime::ProjectDescription project = zantovel::project();
    project.companion = [] {
        return zantovel::construction::page::companionFor(
            {.calculate = {zantovel::arrays::command1, 0},
             .clear = {zantovel::arrays::command1, 1},
             .radius = {zantovel::arrays::text2, 0},
             .area = {zantovel::arrays::text2, 1},
             .radiusBoxLength = zantovel::radiusMaxLength});
    };
    return zantovel::runtime::run(argc, argv, project);
}
