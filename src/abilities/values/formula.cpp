#include "abilities/values/formula.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/error.h"

namespace cg {

double Formula::evaluate(std::string_view formula) {
    double result = 0;
    try {
        // Making a parser sets up its whole operator and function table; one per thread is reused.
        thread_local mu::Parser parser;
        parser.SetExpr(std::string(formula));
        result = parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        throw GameError("the formula \"" + std::string(formula) + "\" does not evaluate: " + e.GetMsg());
    }
    if (!std::isfinite(result))
        throw GameError("the formula \"" + std::string(formula) + "\" gives no finite number");
    return result;
}

int Formula::truncateToInt(double value, std::string_view formula) {
    // The decimal text first, so that 2.9999999999999996 (from 0.1 * 30, say) reads as 3.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    double written = std::strtod(text, nullptr);
    double whole = std::trunc(written);
    if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() ||
        whole > std::numeric_limits<int>::max())
        throw GameError("the result " + std::string(text) + " of the formula \"" + std::string(formula) +
                        "\" is not a whole number of 32 bits");
    return static_cast<int>(whole);
}

std::string Formula::replacePlaceholder(std::string_view text, std::string_view replacement) {
    constexpr std::string_view placeholder = "{0}";
    std::string out;
    std::size_t at = 0;
    for (;;) {
        std::size_t found = text.find(placeholder, at);
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out.append(replacement);
        at = found + placeholder.size();
    }
}

}  // namespace cg
