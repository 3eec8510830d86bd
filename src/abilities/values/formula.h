#pragma once
// Formula: an authored arithmetic text with numbered placeholders in the composite format style
// ({0}, {1}, ... {9}): numbers, + - * / % with the usual precedence (% is the remainder of a
// truncated division, with the sign of the dividend), unary minus, parentheses (and muparser's
// functions and constants). Each text is compiled once, the first time it is asked for, and
// shared by every user of that text; the placeholders are variables of the compiled form, so an
// evaluation parses nothing.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace cg {

class Formula {
  public:
    static constexpr int kPlaceholders = 10;

    // The compiled form of `text` (made on first use, kept for the process).
    static const Formula& of(std::string_view text);

    // The value with {i} = values[i]. A text that does not evaluate, a placeholder without a
    // value and a result that is no finite number are errors (GameError) naming the formula and
    // the values.
    double evaluate(std::initializer_list<double> values) const;
    // `of(text).evaluate(values)`.
    static double evaluate(std::string_view text, std::initializer_list<double> values) {
        return of(text).evaluate(values);
    }

    // The whole number of a result: its decimal text (15 significant digits) cut at the decimal
    // point, so toward zero (3.5 -> 3, -3.5 -> -3). A result outside int32 is an error naming
    // the formula.
    static int truncateToInt(double value, std::string_view formula);
    // The value as its decimal text of 15 significant digits, so that 7/3*3 reads as 7.
    static double snapped(double value);
    // That decimal text ("%.15g"), as formulas' messages show numbers.
    static std::string numberText(double value);

    const std::string& text() const { return text_; }

    Formula(const Formula&) = delete;
    Formula& operator=(const Formula&) = delete;
    ~Formula();

  private:
    explicit Formula(std::string text);
    std::string describe(std::initializer_list<double> values) const;

    struct Compiled;
    std::string text_;
    int placeholdersUsed_ = 0;  // one more than the highest placeholder index in the text
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace cg
