#pragma once
// Formula: arithmetic over numbers with "+", "-", "*", "/" and parentheses, as authored in
// strategies and effects (the evaluator also knows muparser's functions and constants).
#include <string>
#include <string_view>

namespace cg {

struct Formula {
    // The value of the expression; one that does not evaluate (or gives no finite number) is an
    // error naming the formula.
    static double evaluate(std::string_view formula);
    // The whole number of a result: its decimal text (15 significant digits) cut at the decimal
    // point, so toward zero (3.5 -> 3, -3.5 -> -3). A result outside int32 is an error naming
    // the formula.
    static int truncateToInt(double value, std::string_view formula);
    // `text` with every "{0}" replaced by `replacement`.
    static std::string replacePlaceholder(std::string_view text, std::string_view replacement);
};

}  // namespace cg
