#include "class_set/page/texts.h"

namespace zantovel::class_set::page::texts {

namespace {

std::string quoted(std::string_view caption)
{
    return "„" + std::string(caption) + "“";
}

} // namespace

std::string_view kindName(RadiusKind kind)
{
    switch (kind) {
    case RadiusKind::twoDecimals:
        return "с два знака след точката, от 1.00 до 9.99";
    case RadiusKind::oneDecimal:
        return "с един знак след точката, от 1.0 до 9.9";
    case RadiusKind::whole:
        break;
    }
    return "цели числа от 10 до 9999: сумите заемат много от 32-та бита";
}

std::string rerollLabel(int seat)
{
    return "Друго R за лист " + std::to_string(seat);
}

std::string tooManyNames(std::size_t names, int pupils)
{
    return "Имената са " + std::to_string(names) + ", а учениците – " + std::to_string(pupils) +
           ": добавете ученици или махнете имена. Листовете са с първите " +
           std::to_string(pupils) + ".";
}

std::string fewerSeats(std::size_t seats)
{
    return "С този код и този вид R стигат за " + std::to_string(seats) +
           " ученици, всеки със свой отговор: изберете друг код или R с два знака след точката.";
}

std::string noOtherRadius(int seat)
{
    return "За лист " + std::to_string(seat) + " не остана друго подходящо R.";
}

std::string setMade(std::size_t sheets, const std::string& fingerprint)
{
    return "Готови са " + std::to_string(sheets) +
           " листа и ключът: " + std::to_string(sheets + 1) + " страници за печат. Отпечатък " +
           fingerprint + ".";
}

std::string areaColumn(const Captions& captions)
{
    return quoted(captions.area);
}

std::string mistakesHeading(const Captions& captions)
{
    return "Честите грешки: числото в " + quoted(captions.area);
}

std::string_view mistakeColumn(Verdict mistake)
{
    switch (mistake) {
    case Verdict::fourForgotten:
        return "R²";
    case Verdict::fourTimesR:
        return "4 · R";
    case Verdict::firstSquare:
        return "2 · R²";
    case Verdict::diameter:
        return "16 · R²";
    case Verdict::otherRounding:
        return "другата посока";
    case Verdict::comma:
        return "със запетая";
    default:
        return "";
    }
}

std::string keyHeading(const Settings& settings, std::size_t sheets, const std::string& fingerprint)
{
    return "Ключ · клас " + settings.code + " · R " + std::string(kindName(settings.kind)) + " · " +
           std::to_string(sheets) + " листа · отпечатък " + fingerprint;
}

std::string sheetOf(int seat, std::size_t sheets)
{
    return "лист " + std::to_string(seat) + " от " + std::to_string(sheets);
}

std::string sheetCode(const std::string& code)
{
    return "код " + code;
}

std::string fingerprint(const std::string& digits)
{
    return "отпечатък " + digits;
}

std::string task(Task task, const Captions& captions)
{
    switch (task) {
    case Task::exact:
        return "Изведи от построението, че S = 4 · R², и пресметни S точно за своето R.";
    case Task::shown:
        return "Кое цяло число ще покаже полето " + quoted(captions.area) + " след " +
               quoted(captions.calculate) + "? Защо точно то?";
    case Task::bits:
        break;
    }
    return "Запиши това число така, както програмата го пази: в 32 бита.";
}

std::string checkItHere(const std::string& code)
{
    return "Провери отговорите си в страницата на програмата, в " + quoted(pupilHeading) +
           ", с кода " + code + ".";
}

std::string answerLabel(Task task, const Captions& captions)
{
    const std::string number = std::to_string(static_cast<int>(task) + 1) + ". ";
    switch (task) {
    case Task::exact:
        return number + "S = 4 · R², точно";
    case Task::shown:
        return number + "Числото в " + quoted(captions.area);
    case Task::bits:
        break;
    }
    return number + "Числото от " + quoted(captions.area) + " в 32 бита";
}

std::string_view codeProblem(CodeProblem problem)
{
    switch (problem) {
    case CodeProblem::empty:
        return "Напиши кода от листа си.";
    case CodeProblem::notDigits:
        return "Кодът е от цифри и тирета, а тук има буква или друг знак.";
    case CodeProblem::groups:
        return "Кодът има четири части с тире или точка между тях, както е на листа.";
    case CodeProblem::checkDigit:
        return "Няма лист с този код: някоя цифра е сбъркана или две съседни са разменени.";
    case CodeProblem::version:
        return "Този код е от друга версия на страницата.";
    case CodeProblem::slot:
        break;
    }
    return "Няма лист с този номер.";
}

std::string checkedSheet(int seat, const std::string& radiusText)
{
    return "Лист " + std::to_string(seat) + ", R = " + radiusText + ".";
}

std::string verdict(Verdict verdict, const Seat& seat)
{
    switch (verdict) {
    case Verdict::right:
        return "вярно";
    case Verdict::fourForgotten:
        return "забравен множител 4";
    case Verdict::fourTimesR:
        return "4 · R вместо 4 · R²";
    case Verdict::firstSquare:
        return "само първият квадрат";
    case Verdict::diameter:
        return "диаметърът вместо радиуса";
    case Verdict::otherRounding:
        return "закръглено в другата посока";
    case Verdict::comma: {
        const std::string read = seat.radiusText.substr(0, seat.radiusText.find('.'));
        return "със запетая програмата чете " + read + " и показва " +
               std::to_string(seat.mistakes.comma.value_or(0));
    }
    case Verdict::notTheirR:
        return "провери дали R е твоето";
    case Verdict::wrong:
        break;
    case Verdict::empty:
        return "няма отговор";
    case Verdict::unreadable:
        return "не се чете";
    }
    return "не е вярно";
}

std::string_view answerProblem(Task task, Verdict verdict)
{
    if (verdict == Verdict::empty) {
        return "Тук няма отговор.";
    }
    if (verdict != Verdict::unreadable) {
        return "";
    }
    switch (task) {
    case Task::exact:
        return "Напиши число, с десетична запетая, ако има дробна част.";
    case Task::shown:
        return "Напиши цяло число.";
    case Task::bits:
        break;
    }
    return "Напиши 32 цифри 0 или 1.";
}

std::string typedIntoWindow(const std::string& radiusText, const Captions& captions)
{
    return "R = " + radiusText + " е в полето " + quoted(captions.radius) + ": натисни " +
           quoted(captions.calculate) + " и виж построението.";
}

std::string tallyHeading(int sheets)
{
    return "Преброени листове: " + std::to_string(sheets) + ".";
}

std::string taskColumn(Task task)
{
    return "Задача " + std::to_string(static_cast<int>(task) + 1);
}

std::string tallyVerdict(Verdict verdict)
{
    switch (verdict) {
    case Verdict::notTheirR:
        return "отговорът на друг лист";
    case Verdict::empty:
        return "без отговор";
    case Verdict::comma:
        return "със запетая";
    default:
        return texts::verdict(verdict, Seat{});
    }
}

std::string lineNote(const LineNote& note, int pupils)
{
    const std::string line = "Ред " + std::to_string(note.line) + ": ";
    switch (note.problem) {
    case LineProblem::notCodeAndAnswers:
        return line + "не е „код; отговори“.";
    case LineProblem::code:
        return line + "това не е код на лист.";
    case LineProblem::otherClass:
        return line + "листът е от друг клас.";
    case LineProblem::seatBeyond:
        return line + "лист " + std::to_string(note.seat) + ", а учениците са " +
               std::to_string(pupils) + ".";
    case LineProblem::twice:
        break;
    }
    return line + "лист " + std::to_string(note.seat) + " е вече преброен.";
}

} // namespace zantovel::class_set::page::texts
