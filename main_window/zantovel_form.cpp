/*
 * Describes the window and the program as constant data, and supplies the function that creates
 * the code behind the window. The controls array goes into form, form goes into zantovelProject,
 * and the two functions at the end hand out references to these objects. Their order matters,
 * because objects in one file are initialised from top to bottom and each one here reads the one
 * before it.
 */
#include "main_window/zantovel.h"
#include "resources/version.h"

#include <array>
#include <memory>

namespace zantovel {

namespace {

using runtime::Colour;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::TextAlignment;

// Red, green and blue in that order: lightRed has its 255 first, lightBlue has it last.
constexpr Colour lightBlue{192, 192, 255};
// The background of all three labels; the two buttons take lightGreen and lightRed.
constexpr Colour lightOrange{255, 192, 128};
constexpr Colour lightGreen{128, 255, 128};
constexpr Colour lightRed{255, 128, 128};

// Adjacent literals join with nothing between them, so the space before a closing quote keeps two
// words apart. Lines end in "\r\n", the pair that a Windows multi-line edit control needs to break
// a line. In the text's own terms, R = 10 gives a first square of 2*10*10 = 200, and with the
// ratio 1/2 the sum is 200 / (1 - 1/2) = 400.
constexpr const char* statement =
    "В окръжност с радиус R (въведено реално число) е вписан квадрат. Във вписания квадрат е "
    "вписана окръжност, а в нея е вписан квадрат и т.н. Търси се общата сума от лицата на "
    "всички вписани квадрати в окръжността  с радиус R.\r\n"
    "Да се реализира проект представящ междупредметни връзки Математика и Информатика.\r\n"
    "Тема на проекта: Zantovel.\r\n"
    "От теорема на Питагор 2*b*b = 4*R*R. Радиусът на вписана окръжност в квадрат е r = b/2, "
    "т.к. диаметъра на вписаната окръжност е равен на дължината на страната. \r\n"
    "Така се формира сходяща редица - безкрайна намаляваща геометрична прогресия.\r\n"
    "Лицето на първия квадрат е S = b*b = 2*R*R - първият член на прогресията е a1 = 2*R*R\r\n"
    "Всяко следващо лице (на следващия по-малък вписан квадрат) е 1/2 от лицето на "
    "предходния квадрат - т.е. стъпката на прогресията q = 1/2. Проектът трябва да изведе "
    "граничната стойност на тази сходяща редица - в случая безкрайно намаляваща геометрична "
    "прогресия.\r\n";

// This text breaks its lines by hand within the sentence. Its box is described below with visible
// set to false, so the window opens without it.
constexpr const char* aphorism = "Неприятното в това да си първият, направил нещо по \r\n"
                                 "правилния начин, е, че никой не оценява колко трудно е \r\n"
                                 "било. \r\n";

// In the order of creation, which is also the order in which they lie on top of each other.
const std::array controls = {
    ControlDescription{.kind = ControlKind::pushButton,
                       .id = controls::clearButton,
                       .text = "Изтрий",
                       .bounds = {4800, 1560, 1455, 495},
                       .tabIndex = 8,
                       .background = lightRed,
                       .accessibleName = "Изтрий"},
    ControlDescription{.kind = ControlKind::textBox,
                       .id = controls::areaBox,
                       .bounds = {2160, 1560, 1455, 495},
                       .tabIndex = 7,
                       .alignment = TextAlignment::centre,
                       .readOnly = true},
    ControlDescription{.kind = ControlKind::pushButton,
                       .id = controls::calculateButton,
                       .text = "Изчисли",
                       .bounds = {3840, 960, 1455, 495},
                       .tabIndex = 4,
                       .background = lightGreen,
                       .accessibleName = "Изчисли"},
    ControlDescription{.kind = ControlKind::textBox,
                       .id = controls::radiusBox,
                       .text = "10",
                       .bounds = {2160, 960, 1455, 495},
                       .tabIndex = 3,
                       .alignment = TextAlignment::centre},
    ControlDescription{.kind = ControlKind::textBox,
                       .id = controls::aphorismBox,
                       .text = aphorism,
                       .bounds = {600, 3240, 6735, 1815},
                       .tabIndex = 1,
                       .multiLine = true,
                       .verticalScrollBar = true,
                       .readOnly = true,
                       .visible = false,
                       .accessibleName = "Афоризъм"},
    ControlDescription{.kind = ControlKind::textBox,
                       .id = controls::statementBox,
                       .text = statement,
                       .bounds = {120, 2400, 6735, 1815},
                       .tabIndex = 0,
                       .multiLine = true,
                       .verticalScrollBar = true,
                       .readOnly = true,
                       .accessibleName = "Условие на задачата"},
    ControlDescription{.kind = ControlKind::label,
                       .id = controls::areaCaption,
                       .text = "Лице:",
                       .bounds = {600, 1560, 1335, 375},
                       .tabIndex = 6,
                       .alignment = TextAlignment::centre,
                       .background = lightOrange,
                       .buddy = controls::areaBox},
    ControlDescription{.kind = ControlKind::label,
                       .id = controls::radiusCaption,
                       .text = "Радиус:",
                       .bounds = {600, 960, 1335, 375},
                       .tabIndex = 5,
                       .alignment = TextAlignment::centre,
                       .background = lightOrange,
                       .buddy = controls::radiusBox},
    ControlDescription{.kind = ControlKind::label,
                       .id = controls::titleLabel,
                       .text = "Zantovel",
                       .bounds = {960, 0, 4575, 375},
                       .tabIndex = 2,
                       .alignment = TextAlignment::centre,
                       .background = lightOrange},
};

// The new object keeps a reference to controls and not a copy, so the controls have to outlive it.
// The caller owns the object.
std::unique_ptr<runtime::FormCode> createZantovel(const runtime::Controls& controls)
{
    return std::make_unique<Zantovel>(controls);
}

// Sizes are in twips, 1440 to the inch, so at 96 dpi 15 of them make a pixel and the client area
// is 461 by 290 pixels. Bounds are left, top, width and height: the statement box ends at 120 +
// 6735 = 6855, inside the width of 6915. A control moved or widened beyond these sizes needs them
// changed too. The radius and area boxes have no accessible name of their own; the labels that
// give them as buddy name them.
const runtime::FormDescription form{
    .window = {.name = "Zantovel",
               .caption = "www.example.com Zantovel",
               .accessibleName = "Zantovel",
               .icon = "zantovel",
               .clientWidth = 6915,
               .clientHeight = 4350,
               .background = lightBlue,
               .font = {.family = "Times New Roman", .pointSize = 12, .weight = 400}},
    .controls = controls,
    .createCode = &createZantovel,
};

// The companion is not set here: main takes a copy of this description and adds it there, so this
// object stays the same for every caller. The language "bg" matches the Bulgarian texts above and
// has to change with them.
const runtime::ProjectDescription zantovelProject{
    .applicationName = "Zantovel",
    .version = versionText,
    .desktopFileName = "com.example.Zantovel",
    .interfaceLanguage = "bg",
    .startupForm = form,
};

} // namespace

// Each call returns the same object, so pointers to its controls can be compared between calls.
// Static initialisers in other files must not call it, because form may not be built yet at that
// point.
const runtime::FormDescription& zantovelForm()
{
    return form;
}

const runtime::ProjectDescription& project()
{
    return zantovelProject;
}

} // namespace zantovel
