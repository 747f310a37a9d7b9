#pragma once

#include "runtime/form_description.h"
#include "runtime/twips.h"

#include <string>

namespace zantovel::runtime::web {

// The page as it loads, before its script runs: the window's elements and their style, made
// from the description at the page's density, and what stands beside the window as it starts.
// The program takes the elements over when it starts.
struct PageMarkup {
    std::string application; // the program's name, which an installed app goes by
    std::string caption;
    std::string language;
    std::string background; // the window's colour, as CSS
    std::string window;     // the panel's controls, as HTML
    std::string style;      // the panel's and the controls' places, sizes, colours and font
    std::string companion;  // its frame; empty when nothing stands beside the window
    // The whole text of each box that scrolls, for print, where a box shows only what fits.
    std::string printed;
};

[[nodiscard]] PageMarkup pageMarkup(const ProjectDescription& project);

// The page's pixels are CSS pixels, 96 to the inch whatever the screen: the browser scales
// them to the screen's density and its zoom.
inline constexpr int pageDotsPerInch = standardDotsPerInch;

} // namespace zantovel::runtime::web
