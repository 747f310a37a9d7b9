// The program as the page's build runs it, under node: it prints the page's markup as it
// loads, made from the same description as the running page's window, as one JSON object
// of strings, for make_page.mjs to put in the page.

#include "runtime/application.h"
#include "runtime/json.h"
#include "runtime/web/markup.h"

#include <cstdio>
#include <exception>
#include <string>

namespace zantovel::runtime {

int run(int /*argc*/, char* /*argv*/[], const ProjectDescription& project)
{
    try {
        const web::PageMarkup page = web::pageMarkup(project);
        const std::string text = "{\"application\":" + json::quoted(page.application) +
                                 ",\"caption\":" + json::quoted(page.caption) +
                                 ",\"language\":" + json::quoted(page.language) +
                                 ",\"background\":" + json::quoted(page.background) +
                                 ",\"window\":" + json::quoted(page.window) +
                                 ",\"style\":" + json::quoted(page.style) +
                                 ",\"companion\":" + json::quoted(page.companion) +
                                 ",\"printed\":" + json::quoted(page.printed) + "}\n";
        return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace zantovel::runtime
