// The program as the page's build runs it, under node: it prints the page's markup as it
// loads, made from the same description as the running page's window, as one JSON object
// of strings, for make_page.mjs to put in the page.

#include "runtime/application.h"
#include "runtime/web/markup.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace zantovel::runtime {

namespace {

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

} // namespace

int run(int /*argc*/, char* /*argv*/[], const ProjectDescription& project)
{
    try {
        const web::PageMarkup page = web::pageMarkup(project);
        const std::string json = "{\"caption\":" + jsonString(page.caption) +
                                 ",\"language\":" + jsonString(page.language) +
                                 ",\"window\":" + jsonString(page.window) +
                                 ",\"style\":" + jsonString(page.style) +
                                 ",\"companion\":" + jsonString(page.companion) + "}\n";
        return std::fputs(json.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace zantovel::runtime
