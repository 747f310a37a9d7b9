/*
 * Handles the window's events: loading limits the radius box, and a click in the Command1 array
 * goes by its index to calculating or clearing. Boxes are looked up by array name and index at
 * each use, through the controls given to the constructor.
 */
#include "main_window/zantovel.h"

#include "area_sum/area_sum.h"

#include <string>

namespace zantovel {

runtime::TextBox& Zantovel::textBox(const runtime::ControlId& id) const
{
    return controls_.textBoxArray(id.name).element(id.index);
}

void Zantovel::load()
{
    textBox(controls::radiusBox).setMaxLength(radiusMaxLength);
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
    case controls::calculateButton.index: {
        // An overflow leaves here, before the area box is touched.
        const std::string area = areaSum(textBox(controls::radiusBox).text());
        textBox(controls::areaBox).setText(area);
        break;
    }
    case controls::clearButton.index:
        textBox(controls::radiusBox).setText("");
        textBox(controls::areaBox).setText("");
        break;
    // An index without a case changes neither box.
    default:
        break;
    }
}

} // namespace zantovel
