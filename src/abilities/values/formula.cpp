/*
 * Turns authored arithmetic texts into cached muParser parsers and evaluates them. A text passes
 * through withVariables, which swaps placeholders for variable names, and the constructor binds
 * those names to slots in Compiled. Each evaluate then writes the slots and runs the parser, so a
 * Formula shared through the cache holds the values of its latest evaluation. Failures leave as
 * GameError carrying the text and the values used.
 */
#include "abilities/values/formula.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/error.h"

namespace cg {
namespace {

// fmod keeps the sign of the dividend: -5 % 3 gives -2. Fractions are kept too, so 5.5 % 2 gives
// 1.5.
double remainder(double a, double b) {
    return std::fmod(a, b);
}

std::string placeholderVariable(int index) {
    return "_p" + std::to_string(index);
}

// The text with each "{i}" written as its variable, and one more than the highest i met.
std::pair<std::string, int> withVariables(std::string_view text) {
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Just one digit between braces counts as a placeholder. "{12}" or "{x}" is copied through
        // unchanged and left for the parser to judge.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' &&
            text[i + 2] == '}') {
            const int index = text[i + 1] - '0';
            out += placeholderVariable(index);
            // The highest index counts, not the number of placeholders: "{2}+1" gives 3, so
            // evaluate then asks for three values.
            used = std::max(used, index + 1);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return {out, used};
}

struct StringHash {
    using is_transparent = void;
    // Hashing through string_view, with the transparent equal_to, lets the cache be searched
    // without building a std::string for each lookup.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

// The parser of one text, its placeholder variables bound to `values`. Evaluation writes the
// variables: the game evaluates on one thread.
struct Formula::Compiled {
    mu::Parser parser;
    // The parser keeps the addresses of these slots, so they must not move while it lives;
    // Compiled therefore stays in one heap allocation.
    double values[kPlaceholders] = {};
    std::optional<std::string> error;  // the text does not compile
};

Formula::Formula(std::string text) : text_(std::move(text)), compiled_(std::make_unique<Compiled>()) {
    auto [expression, used] = withVariables(text_);
    placeholdersUsed_ = used;
    try {
        // muParser has no % of its own. It gets the precedence of * and / and groups from the
        // left: 20 % 7 * 2 is (20 % 7) * 2 = 12.
        compiled_->parser.DefineOprt("%", &remainder, mu::prMUL_DIV, mu::oaLEFT);
        for (int i = 0; i < kPlaceholders; ++i)
            compiled_->parser.DefineVar(placeholderVariable(i), &compiled_->values[i]);
        compiled_->parser.SetExpr(expression);
    } catch (const mu::Parser::exception_type& e) {
        // Kept instead of thrown, so the text still gets its cache entry and each evaluate can
        // report the error with its values.
        compiled_->error = e.GetMsg();
    }
}

Formula::~Formula() = default;

const Formula& Formula::of(std::string_view text) {
    // Entries are not erased, and each Formula sits behind its own pointer, so returned references
    // survive a rehash of the map.
    static std::unordered_map<std::string, std::unique_ptr<Formula>, StringHash, std::equal_to<>> cache;
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.emplace(std::string(text), std::unique_ptr<Formula>(new Formula(std::string(text)))).first;
    return *it->second;
}

std::string Formula::describe(std::initializer_list<double> values) const {
    std::string out = "the formula \"" + text_ + "\"";
    if (values.size() == 0 || placeholdersUsed_ == 0) return out;
    out += " (with";
    int i = 0;
    for (double v : values) {
        // Values the text does not use are left out: "{0}+1" given 4 and 9 is reported with {0} =
        // 4 alone.
        if (i >= placeholdersUsed_) break;
        out += (i ? ", {" : " {") + std::to_string(i) + "} = " + numberText(v);
        ++i;
    }
    return out + ")";
}

double Formula::evaluate(std::initializer_list<double> values) const {
    if (static_cast<int>(values.size()) < placeholdersUsed_)
        throw GameError(describe(values) + " uses {" + std::to_string(placeholdersUsed_ - 1) +
                        "}, which has no value here");
    if (compiled_->error) throw GameError(describe(values) + " does not evaluate: " + *compiled_->error);
    int i = 0;
    for (double v : values) {
        if (i == kPlaceholders) break;
        compiled_->values[i++] = v;
    }
    double result = 0;
    // muParser parses the expression at its first Eval, so syntax errors can surface here as well
    // as in the constructor.
    try {
        result = compiled_->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        throw GameError(describe(values) + " does not evaluate: " + e.GetMsg());
    }
    if (!std::isfinite(result)) throw GameError(describe(values) + " gives no finite number");
    return result;
}

std::string Formula::numberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

double Formula::snapped(double value) {
    return std::strtod(numberText(value).c_str(), nullptr);
}

int Formula::truncateToInt(double value, std::string_view formula) {
    // The decimal text first, so that 2.9999999999999996 (from 0.1 * 30, say) reads as 3.
    const double whole = std::trunc(snapped(value));
    // Checked before the cast, because converting a double outside the range of int is undefined
    // behaviour.
    if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() ||
        whole > std::numeric_limits<int>::max())
        throw GameError("the result " + numberText(value) + " of the formula \"" + std::string(formula) +
                        "\" is not a whole number of 32 bits");
    return static_cast<int>(whole);
}

}  // namespace cg
