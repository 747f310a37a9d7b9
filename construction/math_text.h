#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text as a mathematics textbook sets it: its variables in italic (R, r, b, a, S, n, q), and
// exponents and indices raised and lowered in the text's own face. The page writes it as
// markup; plainText() as one line, where raised and lowered digits are Unicode's own.
namespace zantovel::construction {

class MathText {
public:
    enum class Position { inLine, raised, lowered };
    // The field of a double's bits that a run stands for, marked alike wherever it is shown.
    enum class Field { none, sign, exponent, fraction };
    struct Run {
        std::string text;
        bool variable = false;
        Position position = Position::inLine;
        bool base = false; // a number that the script after it stands on
        Field field = Field::none;

        friend bool operator==(const Run&, const Run&) = default;
    };

    MathText() = default;
    // Plain text, as it stands.
    MathText(std::string_view text);   // NOLINT(google-explicit-constructor)
    MathText(const std::string& text); // NOLINT(google-explicit-constructor)
    MathText(const char* text);        // NOLINT(google-explicit-constructor)

    [[nodiscard]] const std::vector<Run>& runs() const noexcept { return runs_; }
    [[nodiscard]] bool empty() const noexcept { return runs_.empty(); }

    MathText& operator+=(const MathText& more);
    friend MathText operator+(MathText text, const MathText& more) { return text += more; }
    friend bool operator==(const MathText&, const MathText&) = default;

    // The same text raised (an exponent) or lowered (an index).
    [[nodiscard]] MathText at(Position position) const;
    // The same text as one of a double's fields.
    [[nodiscard]] MathText in(Field field) const;

    // A run of its own: a variable in italic.
    [[nodiscard]] static MathText variable(std::string_view name);
    friend MathText power(std::string_view base, const MathText& exponent);

private:
    std::vector<Run> runs_;
};

// A variable, and a variable with its index: "R", "b₁", "Sₙ".
[[nodiscard]] MathText var(std::string_view name);
[[nodiscard]] MathText var(std::string_view name, const MathText& index);
[[nodiscard]] MathText raised(const MathText& text);
// A number raised to a power, the number a run of its own for the power to stand on: 10⁹⁹, 2³¹.
[[nodiscard]] MathText power(std::string_view base, const MathText& exponent);

// One line of UTF-8: raised and lowered digits, signs and n as Unicode's superscripts and
// subscripts, variables as their letters.
[[nodiscard]] std::string plainText(const MathText& text);

} // namespace zantovel::construction
