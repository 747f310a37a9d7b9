#include "main_window/zantovel.h"

#include "area_sum/area_sum.h"

#include <string>

namespace zantovel {

namespace {

// The elements of the Text2 and Command1 arrays.
constexpr std::int16_t radiusBox = 0;
constexpr std::int16_t areaBox = 1;
constexpr std::int16_t calculateButton = 0;
constexpr std::int16_t clearButton = 1;

} // namespace

runtime::TextBoxArray Zantovel::text2() const
{
    return controls_.textBoxArray(arrays::text2);
}

void Zantovel::load()
{
    text2().element(radiusBox).setMaxLength(radiusMaxLength);
}

void Zantovel::click(std::string_view arrayName, std::int16_t index)
{
    if (arrayName == arrays::command1) {
        command1Click(index);
    }
}

void Zantovel::command1Click(std::int16_t index)
{
    switch (index) {
    case calculateButton: {
        // An overflow leaves here, before the area box is touched.
        const std::string area = areaSum(text2().element(radiusBox).text());
        text2().element(areaBox).setText(area);
        break;
    }
    case clearButton:
        text2().element(radiusBox).setText("");
        text2().element(areaBox).setText("");
        break;
    default:
        break;
    }
}

} // namespace zantovel
