#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>

#include <string_view>

namespace zantovel::runtime::qt {

// A picture as the build stores it for the window's icon: its side and its palette's length
// (16-bit, little-endian), the palette as premultiplied ARGB (32-bit, little-endian), then an
// index a pixel, row by row. Expanded by one lookup a pixel, with nothing to parse; a null
// image where the data is not such a picture.
[[nodiscard]] QImage expandedPicture(QByteArrayView data);

// The window's icon of the given name, from the program's own resources, each size read
// whenever it is asked for, and kept by whoever asks; empty icons when the program carries no
// picture of that name. It comes in two steps, from one look at the resources: the sizes up to
// the largest first, and every size later; later is empty when first has them all (or when no
// size is that small, and first has every size).
struct WindowIconSteps {
    QIcon first;
    QIcon later;
};
[[nodiscard]] WindowIconSteps windowIconSteps(std::string_view name, int largestFirst);

} // namespace zantovel::runtime::qt
