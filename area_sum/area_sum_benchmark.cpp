// The area sum's cost for the radii users type. Each case checks, before it is timed, that the
// call gives what the window would show; a case that does not fails the run.

#include "area_sum/area_sum.h"
#include "runtime/error.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::string_view radius;
    std::optional<std::string_view> area; // none: an overflow
};

const Case cases[] = {
    {"preset", "10", "400"},
    {"fraction", "2.5", "25"},
    {"fourDigits", "9999", "399920004"},
    {"exponent", "2E4", "1600000000"},
    {"empty", "", "0"},
    {"noNumber", "abc", "0"},
    {"overflowing", "3E4", std::nullopt},
};

// What the window shows for the radius: the area, or none for an overflow.
std::optional<std::string> shownArea(std::string_view radius)
{
    try {
        return zantovel::areaSum(radius);
    } catch (const zantovel::runtime::Error&) {
        return std::nullopt;
    }
}

// The overflow is a thrown error, so its cost is the cost of an exception.
void areaSumOf(benchmark::State& state, const Case& c)
{
    if (shownArea(c.radius) != c.area) {
        state.SkipWithError("the area sum is not what the window shows");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.radius);
        benchmark::DoNotOptimize(shownArea(c.radius));
    }
}

// Notes whether any case failed its check, as the console shows them.
class CheckingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            failed_ = failed_ || run.error_occurred;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    [[nodiscard]] bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark(c.name, areaSumOf, c);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
