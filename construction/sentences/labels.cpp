#include "construction/sentences/labels.h"

#include "construction/notation.h"
#include "construction/sentences/working.h"

#include <string>

namespace zantovel::construction {

namespace {

std::string squaresCounted(int step)
{
    return step == 1 ? "първият квадрат" : "първите " + std::to_string(step) + " квадрата";
}

} // namespace

std::string constructionHeading()
{
    return "Построението";
}

std::string informaticsHeading()
{
    return "Как програмата пази и смята числата";
}

BitTableHeadings bitTableHeadings()
{
    return {.field = "поле", .bits = "битове", .meaning = "значение"};
}

std::string derivationLabel()
{
    return "Извод";
}

MathText stepControlLabel()
{
    return "Брой квадрати " + var("n");
}

MathText tableCaption(const Construction& construction)
{
    if (construction.stage != Stage::numbers) {
        return "Квадратите: страна, лице и сума на лицата";
    }
    const Written radius = writtenRadius(construction);
    return "Квадратите при " + var("R") + equalsSign(radius) + radius.text;
}

TableHeadings tableHeadings()
{
    return {.n = var("n"),
            .side = "страна " + indexedByN("b"),
            .area = "лице " + indexedByN("a"),
            .partialSum = "сума " + indexedByN("S"),
            .wholeSum = indexedByN("S") + " до цяло",
            .limit = notation::infinity};
}

MathText alone(const Written& value)
{
    return value.exact ? value.text : MathText(notation::approximately) + " " + value.text;
}

std::string drawingDescription(const Construction& construction, int step)
{
    const int levels = levelCount;
    // Each level is a circle and its square; the outer circle is the first level's.
    const auto count = [&](int circles) {
        return std::to_string(levels) + " квадрата и " + std::to_string(circles) + " окръжности; " +
               (step == 1 ? "отбелязан е " : "отбелязани са ") + squaresCounted(step);
    };
    const Level* const counted = levelAt(construction, step);
    if (counted == nullptr) {
        const MathText letters = "Окръжност с радиус " + var("R") +
                                 ", вписан в нея квадрат със страна " + indexed("b", 1) +
                                 ", вписана в квадрата окръжност с радиус " + indexed("r", 2) +
                                 " и така нататък";
        // For R = 0 there are no squares to count: the drawing stands in letters.
        return plainText(construction.stage == Stage::zero ? letters + ", в букви. " + noSquares()
                                                           : letters + ": " + count(levels) + ".");
    }
    // A radius is a length: |R| for a negative R.
    const Written radius = written(*levelAt(construction, 1), Measure::circleRadius);
    const Written sum = written(*counted, Measure::partialSum);
    return plainText("Окръжност с радиус " + lengthOfRadius(construction) + equalsSign(radius) +
                     radius.text + " и вписани в нея един в друг " + count(levels - 1) +
                     ", сумата на лицата е " + indexed("S", step) + equalsSign(sum) + sum.text +
                     ".");
}

std::string plotDescription(const Construction& construction, int step)
{
    const int levels = levelCount;
    if (construction.stage == Stage::zero) {
        return plainText(noSquares() + " Отбелязана е " + indexed("S", step) + ".");
    }
    MathText text = "Сумите " + indexed("S", 1) + " до " + indexed("S", levels) + " растат към " +
                    sumIsFourRadiusSquared();
    if (const Level* const counted = levelAt(construction, step)) {
        const Written limit = writtenLimit(construction);
        const Written sum = written(*counted, Measure::partialSum);
        text += equalsSign(limit) + limit.text + "; отбелязана е " + indexed("S", step) +
                equalsSign(sum) + sum.text;
    } else {
        text += "; отбелязана е " + indexed("S", step);
    }
    return plainText(text + ".");
}

} // namespace zantovel::construction
