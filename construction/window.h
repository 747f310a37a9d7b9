#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The window as the construction reads it: the captions its texts quote, and its boxes once the
// calculate button has been pressed. Plain data, so that what reads the radius and what builds
// the construction both take it from below.
namespace zantovel::construction {

// The window's captions that the construction's texts quote.
struct WindowCaptions {
    std::string calculate{}; // the button that reads R
    std::string radius{};    // the radius box's, without its colon
    std::string area{};      // the area box's, without its colon
};

// The window as the construction reads it, once its calculate button has been pressed.
struct PressedWindow {
    std::string_view radiusText{};
    std::string_view areaText{};     // the area box now: after an overflow, an earlier press's
    std::size_t radiusBoxLength = 0; // the most characters the radius box takes; 0: no limit
    WindowCaptions captions{};
};

} // namespace zantovel::construction
