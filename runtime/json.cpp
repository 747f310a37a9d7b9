/*
 * Builds a JSON string byte by byte, escaping what JSON forbids between the quotes and copying all
 * else unchanged.
 */
#include "runtime/json.h"

#include <cstdio>

namespace zantovel::runtime::json {

std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                json += escaped;
            } else {
                json += c;
            }
            break;
        }
    }
    return json + "\"";
}

} // namespace zantovel::runtime::json
