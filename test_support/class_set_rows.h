#pragma once

#include "class_set/class_set.h"

#include <cstdint>
#include <vector>

// The first three rows of three class sets' keys, as every build and every later version must
// give them: natively, and in the page.
namespace zantovel::testing::rows {

struct ClassSetRow {
    const char* name;
    const char* code;
    class_set::RadiusKind kind;
    std::vector<const char*> sheetCodes; // seats 1–3
    std::vector<const char*> radii;
    std::vector<std::int32_t> answers;
};

inline const ClassSetRow classSetRows[] = {
    {"2027, two decimals",
     "2027",
     class_set::RadiusKind::twoDecimals,
     {"11-2027-01-9", "11-2027-02-4", "11-2027-03-5"},
     {"4.87", "5.89", "6.30"},
     {95, 139, 159}},
    {"90210, one decimal",
     "90210",
     class_set::RadiusKind::oneDecimal,
     {"12-90210-01-4", "12-90210-02-3", "12-90210-03-8"},
     {"8.8", "7.9", "3.7"},
     {310, 250, 55}},
    {"7, whole numbers",
     "7",
     class_set::RadiusKind::whole,
     {"13-7-01-6", "13-7-02-7", "13-7-03-4"},
     {"7835", "2339", "3073"},
     {245548900, 21883684, 37773316}},
};

} // namespace zantovel::testing::rows
