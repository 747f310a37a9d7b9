#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace zantovel::testing {

// Names the test of a table's row after the row's name, which GoogleTest takes only in
// letters, digits and underscores.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        std::string name = info.param.name;
        for (char& c : name) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
                c = '_';
            }
        }
        return name;
    }
};

inline constexpr RowName rowName{};

} // namespace zantovel::testing
