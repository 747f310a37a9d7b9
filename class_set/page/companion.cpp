#include "class_set/page/companion.h"

#include "class_set/page/class_set_page.h"
#include "class_set/sheet_code.h"
#include "runtime/html.h"

#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zantovel::class_set::page {

namespace {

using Part = runtime::FormCompanion::Part;
using runtime::html::escapedText;

std::optional<int> numberOf(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The names as pasted: one a line, blanks around each and empty lines left out.
std::vector<std::string> namesOf(std::string_view pasted)
{
    std::vector<std::string> names;
    while (!pasted.empty()) {
        const std::size_t end = pasted.find('\n');
        std::string_view line = pasted.substr(0, end);
        pasted.remove_prefix(end == std::string_view::npos ? pasted.size() : end + 1);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos) {
            line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
            names.emplace_back(line);
        }
    }
    return names;
}

class ClassSetCompanion final : public runtime::FormCompanion {
public:
    explicit ClassSetCompanion(const WindowControls& controls) : controls_(controls) {}

    [[nodiscard]] std::string frame() const override { return frameHtml(controls_.captions); }
    [[nodiscard]] std::vector<Part> initialParts() override { return {}; }
    [[nodiscard]] std::vector<Part> partsAfterClick(const runtime::ControlId& /*button*/,
                                                    const TextOf& /*textOf*/) override
    {
        return {};
    }
    [[nodiscard]] std::vector<Part> partsAfterEdit(const runtime::ControlId& /*box*/,
                                                   std::string_view /*text*/) override
    {
        return {};
    }

    [[nodiscard]] std::vector<Part> partsAfterInput(std::string_view elementId,
                                                    std::string_view value) override
    {
        for (Field* const field : {&pupils_, &code_, &names_, &answers_, &sheetCode_}) {
            if (elementId == field->id) {
                field->value = value;
                return {};
            }
        }
        for (Field& answer : answer_) {
            if (elementId == answer.id) {
                answer.value = value;
                return {};
            }
        }
        if (elementId == ids::kind) {
            kind_ = value;
            return {};
        }
        if (elementId == actions::make) {
            return made();
        }
        if (elementId == actions::pick) {
            return picked();
        }
        if (elementId == actions::clearNames) {
            names_.value.clear();
            names_.note.clear();
            return {fieldPart(names_, texts::namesLabel),
                    {std::string(ids::status), escapedText(texts::namesCleared)}};
        }
        if (elementId == actions::reroll) {
            return rerolled(numberOf(value).value_or(0));
        }
        if (elementId == actions::count) {
            return counted();
        }
        if (elementId == actions::check) {
            return checked();
        }
        return {};
    }

    [[nodiscard]] std::optional<Typed> takeTyped() override { return std::exchange(typed_, {}); }

private:
    // The teacher's choice, by its place in the kinds.
    [[nodiscard]] RadiusKind kind() const
    {
        const auto at = static_cast<std::size_t>(numberOf(kind_).value_or(0));
        return at < radiusKinds.size() ? radiusKinds[at] : radiusKinds.front();
    }

    // None where the field holds no count a class set takes.
    [[nodiscard]] std::optional<int> pupils() const
    {
        const std::optional<int> pupils = numberOf(pupils_.value);
        return pupils && *pupils >= fewestPupils && *pupils <= mostPupils ? pupils : std::nullopt;
    }

    [[nodiscard]] std::optional<Settings> settings()
    {
        const std::optional<int> pupils = this->pupils();
        pupils_.note = pupils ? "" : std::string(texts::pupilsOutOfRange);
        code_.note = code_.value.empty()         ? std::string(texts::codeMissing)
                     : !isClassCode(code_.value) ? std::string(texts::codeNotDigits)
                                                 : "";
        if (!pupils_.note.empty() || !code_.note.empty()) {
            return std::nullopt;
        }
        return Settings{.code = code_.value, .kind = kind(), .pupils = *pupils};
    }

    [[nodiscard]] std::vector<Part> made()
    {
        const std::optional<Settings> settings = this->settings();
        const std::vector<std::string> names = namesOf(names_.value);
        names_.note = settings && names.size() > static_cast<std::size_t>(settings->pupils)
                          ? texts::tooManyNames(names.size(), settings->pupils)
                          : "";
        std::vector<Part> parts = {notePart(pupils_), notePart(code_), notePart(names_)};
        if (!settings) {
            set_.reset();
            // Heard where the field's note is only seen.
            parts.push_back({std::string(ids::status),
                             escapedText(pupils_.note.empty() ? code_.note : pupils_.note)});
            parts.push_back({std::string(ids::overview), {}});
            parts.push_back({std::string(ids::printed), {}});
            return parts;
        }
        set_ = ClassSet::of(*settings);
        namesList_ = names;
        const std::size_t sheets = set_->seats().size();
        const std::string status = sheets < static_cast<std::size_t>(settings->pupils)
                                       ? texts::fewerSeats(sheets)
                                       : texts::setMade(sheets, fingerprintOf(*set_));
        parts.push_back({std::string(ids::status),
                         escapedText(names_.note.empty() ? status : status + " " + names_.note)});
        parts.push_back({std::string(ids::overview), overviewHtml(*set_, namesList_)});
        parts.push_back(
            {std::string(ids::printed), printedHtml(*set_, namesList_, controls_.captions)});
        return parts;
    }

    [[nodiscard]] std::vector<Part> picked()
    {
        const int wanted = pupils().value_or(defaultPupils);
        std::random_device device;
        std::uniform_int_distribution<int> codes(1000, 9999);
        // One that gives every pupil a sheet, where the kind of R can.
        for (int tries = 0; tries < 100; ++tries) {
            code_.value = std::to_string(codes(device));
            const std::optional<ClassSet> set =
                ClassSet::of({.code = code_.value, .kind = kind(), .pupils = wanted});
            if (set && set->seats().size() == static_cast<std::size_t>(wanted)) {
                break;
            }
        }
        code_.note.clear();
        return {fieldPart(code_, texts::codeLabel)};
    }

    [[nodiscard]] std::vector<Part> rerolled(int seat)
    {
        if (!set_ || seat < 1 || static_cast<std::size_t>(seat) > set_->seats().size()) {
            return {};
        }
        if (!set_->reroll(seat)) {
            return {{std::string(ids::status), escapedText(texts::noOtherRadius(seat))}};
        }
        std::vector<Part> parts = seatParts(*set_, seat, namesList_);
        parts.push_back({std::string(ids::status),
                         escapedText(texts::setMade(set_->seats().size(), fingerprintOf(*set_)))});
        parts.push_back(
            {std::string(ids::printed), printedHtml(*set_, namesList_, controls_.captions)});
        return parts;
    }

    [[nodiscard]] std::vector<Part> counted()
    {
        if (!set_) {
            return {{std::string(ids::tally), escapedText(texts::makeSetFirst)}};
        }
        return {{std::string(ids::tally),
                 tallyHtml(tallyOf(*set_, answers_.value), set_->settings().pupils)}};
    }

    [[nodiscard]] std::vector<Part> checked()
    {
        const CodeReading reading = readSheetCode(sheetCode_.value);
        std::vector<Part> parts;
        std::optional<Seat> seat;
        std::vector<Seat> classmates;
        if (reading.code) {
            Draws draws({.code = reading.code->classCode, .kind = reading.code->kind});
            if (const Seat* const drawn = draws.at(reading.code->slot)) {
                seat = *drawn;
                classmates = classmatesOf(draws, seat->slot);
            }
        }
        sheetCode_.note = !reading.code ? std::string(texts::codeProblem(reading.problem))
                          : !seat       ? std::string(texts::codeProblem(CodeProblem::slot))
                                        : "";
        parts.push_back(notePart(sheetCode_));
        std::array<Verdict, tasks.size()> verdicts{};
        for (const Task task : tasks) {
            Field& answer = answer_[static_cast<std::size_t>(task)];
            const Verdict verdict =
                seat ? judge(*seat, task, answer.value, classmates) : Verdict::wrong;
            verdicts[static_cast<std::size_t>(task)] = verdict;
            answer.note = seat ? std::string(texts::answerProblem(task, verdict)) : "";
            parts.push_back(notePart(answer));
        }
        if (!seat) {
            parts.push_back({std::string(ids::checkResult), escapedText(sheetCode_.note)});
            return parts;
        }
        parts.push_back(
            {std::string(ids::checkResult), checkedHtml(*seat, verdicts, controls_.captions)});
        typed_ = Typed{controls_.radius, seat->radiusText};
        return parts;
    }

    WindowControls controls_;
    Field pupils_{ids::pupils, std::to_string(defaultPupils)};
    Field code_{ids::code};
    Field names_{ids::names};
    Field answers_{ids::answers};
    Field sheetCode_{ids::sheetCode};
    std::array<Field, tasks.size()> answer_{Field{ids::answer[0]}, Field{ids::answer[1]},
                                            Field{ids::answer[2]}};
    std::string kind_ = "0";
    std::optional<ClassSet> set_;
    std::vector<std::string> namesList_;
    std::optional<Typed> typed_;
};

} // namespace

std::unique_ptr<runtime::FormCompanion> companionFor(const WindowControls& controls)
{
    return std::make_unique<ClassSetCompanion>(controls);
}

} // namespace zantovel::class_set::page
