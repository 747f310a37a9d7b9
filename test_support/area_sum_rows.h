#pragma once

// What the area sum gives for a radius text, as the area box shows it: its text, or the
// overflow error's number. The area sum's own test plays them, and so does what explains the
// area box's number in bits.
namespace zantovel::testing {

inline constexpr int noError = 0;
inline constexpr int overflow = 6;

struct AreaSumRow {
    const char* name;
    const char* radius;
    const char* expected;
    int error;
};

inline const AreaSumRow areaSumRows[] = {
    {"preset", "10", "400", noError},
    {"empty", "", "0", noError},
    {"no number", "abc", "0", noError},
    {"fraction", "2.5", "25", noError},
    {"rounded down", "1.25", "6", noError},
    {"under a half", "0.3", "0", noError},
    {"over a half", "0.4", "1", noError},
    {"leading period", ".5", "1", noError},
    {"negative", "-5", "100", noError},
    {"comma", "1,5", "4", noError},
    {"largest of four digits", "9999", "399920004", noError},
    {"exponent", "2E4", "1600000000", noError},
    {"largest whole radius", "23170", "2147395600", noError},
    {"exponent, overflow", "3E4", "", overflow},
    {"negative exponent radius, overflow", "-3E4", "", overflow},
    {"smallest whole radius to overflow", "23171", "", overflow},
    {"radius itself overflows", "1e999", "", overflow},
    {"square overflows a double", "1e200", "", overflow},
};

} // namespace zantovel::testing
