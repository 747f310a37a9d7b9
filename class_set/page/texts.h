#pragma once

#include "class_set/class_set.h"
#include "class_set/self_check.h"
#include "class_set/sheet_code.h"
#include "class_set/tally.h"

#include <string>
#include <string_view>

// Every sentence of the class set's part of the page: the teacher's, addressed formally, and
// the pupil's, addressed as a pupil is.
namespace zantovel::class_set::page {

// The window's captions that the sheets name, as the window writes them.
struct Captions {
    std::string calculate; // „Изчисли“
    std::string area;      // „Лице“
    std::string radius;    // „Радиус“
};

namespace texts {

// The teacher's part.
inline constexpr std::string_view teacherHeading = "Листове за класа";
inline constexpr std::string_view teacherIntro =
    "Всеки ученик получава свое R на свой лист, а Вие – ключ с отговорите и с числата, които "
    "дават честите грешки. С кода от листа си ученикът сам проверява отговорите си тук, в "
    "„Провери своя лист“. Имената остават само в паметта на тази страница: не се записват "
    "никъде и изчезват, щом я затворите или ги изтриете.";
inline constexpr std::string_view pupilsLabel = "Брой ученици, от 1 до 40";
inline constexpr std::string_view kindLabel = "Вид на R";
[[nodiscard]] std::string_view kindName(RadiusKind kind);
inline constexpr std::string_view codeLabel = "Код на класа, само цифри";
inline constexpr std::string_view pickCode = "Избери код";
inline constexpr std::string_view namesLabel = "Имена на учениците, по едно на ред (ако искате)";
inline constexpr std::string_view clearNames = "Изтрий имената";
inline constexpr std::string_view makeSet = "Направи листовете";
inline constexpr std::string_view printSet = "Печат на листовете и ключа";
inline constexpr std::string_view reroll = "Друго R";
[[nodiscard]] std::string rerollLabel(int seat);
inline constexpr std::string_view answersHeading = "Отговорите на класа";
inline constexpr std::string_view answersLabel =
    "Код и отговори, по един лист на ред: код; задача 1; задача 2; задача 3 (или разделени с "
    "табулация, както ги копира таблица)";
inline constexpr std::string_view countAnswers = "Преброй";

// What the teacher set, and what keeps it from a class set.
inline constexpr std::string_view pupilsOutOfRange = "Учениците са от 1 до 40.";
inline constexpr std::string_view codeMissing = "Напишете код от цифри или натиснете „Избери код“.";
inline constexpr std::string_view codeNotDigits = "Кодът е само от цифри, най-много 8.";
[[nodiscard]] std::string tooManyNames(std::size_t names, int pupils);
[[nodiscard]] std::string fewerSeats(std::size_t seats);
[[nodiscard]] std::string noOtherRadius(int seat);
[[nodiscard]] std::string setMade(std::size_t sheets, const std::string& fingerprint);
inline constexpr std::string_view namesCleared = "Имената са изтрити.";
inline constexpr std::string_view makeSetFirst = "Първо направете листовете на класа.";

// The overview on the screen, and the key.
inline constexpr std::string_view seatColumn = "Лист";
inline constexpr std::string_view nameColumn = "Име";
inline constexpr std::string_view codeColumn = "Код";
inline constexpr std::string_view radiusColumn = "R";
inline constexpr std::string_view exactColumn = "4 · R²";
[[nodiscard]] std::string areaColumn(const Captions& captions);
inline constexpr std::string_view bitsColumn = "32 бита";
[[nodiscard]] std::string mistakesHeading(const Captions& captions);
[[nodiscard]] std::string_view mistakeColumn(Verdict mistake);
inline constexpr std::string_view none = "–";
[[nodiscard]] std::string keyHeading(const Settings& settings, std::size_t sheets,
                                     const std::string& fingerprint);

// A sheet.
[[nodiscard]] std::string sheetOf(int seat, std::size_t sheets);
[[nodiscard]] std::string sheetCode(const std::string& code);
[[nodiscard]] std::string fingerprint(const std::string& digits);
inline constexpr std::string_view sheetHeading = "Квадрати, вписани в окръжност";
inline constexpr std::string_view nameLine = "Име:";
inline constexpr std::string_view problem =
    "В окръжност с радиус R е вписан квадрат, в квадрата – окръжност, в нея – пак квадрат и т.н. "
    "S е сборът от лицата на всички квадрати.";
inline constexpr std::string_view yourRadius = "Твоето R =";
inline constexpr std::string_view typeItSo = "Въведи го в програмата точно така, с точка.";
[[nodiscard]] std::string task(Task task, const Captions& captions);
[[nodiscard]] std::string checkItHere(const std::string& code);

// The pupil's part.
inline constexpr std::string_view pupilHeading = "Провери своя лист";
inline constexpr std::string_view pupilIntro =
    "Напиши кода от листа си и отговорите. Страницата казва кое е вярно, а където не е – "
    "грешката, ако я познае.";
inline constexpr std::string_view sheetCodeLabel = "Код на листа";
[[nodiscard]] std::string answerLabel(Task task, const Captions& captions);
inline constexpr std::string_view check = "Провери";
[[nodiscard]] std::string_view codeProblem(CodeProblem problem);
[[nodiscard]] std::string checkedSheet(int seat, const std::string& radiusText);
[[nodiscard]] std::string verdict(Verdict verdict, const Seat& seat);
[[nodiscard]] std::string_view answerProblem(Task task, Verdict verdict);
[[nodiscard]] std::string typedIntoWindow(const std::string& radiusText, const Captions& captions);
inline constexpr std::string_view toWindow = "Към прозореца";

// The class's answers.
[[nodiscard]] std::string tallyHeading(int sheets);
inline constexpr std::string_view verdictColumn = "Отговор";
[[nodiscard]] std::string taskColumn(Task task);
[[nodiscard]] std::string tallyVerdict(Verdict verdict);
[[nodiscard]] std::string lineNote(const LineNote& note, int pupils);

} // namespace texts
} // namespace zantovel::class_set::page
