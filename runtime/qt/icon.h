#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>

#include <limits>
#include <string_view>

namespace zantovel::runtime::qt {

// A picture as the build stores it for the window's icon: its side and its palette's length
// (16-bit, little-endian), the palette as premultiplied ARGB (32-bit, little-endian), then an
// index a pixel, row by row. Expanded by one lookup a pixel, with nothing to parse; a null
// image where the data is not such a picture.
[[nodiscard]] QImage expandedPicture(QByteArrayView data);

// The window's icon of the given name at every size the program carries up to the largest,
// from its own resources, each size read whenever it is asked for, and kept by whoever asks;
// an empty icon when the program carries no picture of that name.
[[nodiscard]] QIcon windowIcon(std::string_view name,
                               int largest = std::numeric_limits<int>::max());

// The same icon for a window that takes it in two steps, from one look at the resources: the
// sizes up to the largest first, and every size later; later is empty when first has them all
// (or when no size is that small, and first has every size).
struct WindowIconSteps {
    QIcon first;
    QIcon later;
};
[[nodiscard]] WindowIconSteps windowIconSteps(std::string_view name, int largestFirst);

} // namespace zantovel::runtime::qt
