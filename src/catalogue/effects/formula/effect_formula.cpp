#include "catalogue/effects/formula/effect_formula.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "abilities/ability/effection.h"
#include "platform/error.h"

namespace cg {

namespace {
double remainder(double a, double b) {
    return std::fmod(a, b);
}

// The value as its decimal text of 15 significant digits, so that 7/3*3 reads as 7.
double snapped(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

std::string failure(const Effection& effect, std::string_view authored, std::string_view filled,
                    const std::string& why) {
    std::string message =
        EffectFormula::effectLabel(effect) + ": the formula \"" + std::string(authored) + "\"";
    if (filled != authored) message += " (as \"" + std::string(filled) + "\")";
    return message + " " + why;
}

int toInt(double value, std::string_view filled, std::string_view authored, const Effection& effect) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value);
        throw GameError(failure(effect, authored, filled, std::string("gives ") + text + ", beyond 32 bits"));
    }
    return static_cast<int>(value);
}
}  // namespace

struct EffectFormula::Parser {
    mu::Parser parser;
    Parser() { parser.DefineOprt("%", &remainder, mu::prMUL_DIV, mu::oaLEFT); }
};

EffectFormula::EffectFormula() = default;
EffectFormula::EffectFormula(const EffectFormula&) {}
EffectFormula& EffectFormula::operator=(const EffectFormula&) {
    return *this;
}
EffectFormula::~EffectFormula() = default;

std::string EffectFormula::fill(std::string_view text, int index, long long value) {
    const std::string placeholder = "{" + std::to_string(index) + "}";
    const std::string replacement = value < 0 ? "(" + std::to_string(value) + ")" : std::to_string(value);
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t found = text.find(placeholder, at);
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out.append(replacement);
        at = found + placeholder.size();
    }
}

double EffectFormula::evaluate(std::string_view filled, std::string_view authored, const Effection& effect) {
    if (!parser_) parser_ = std::make_unique<Parser>();
    double result = 0;
    try {
        parser_->parser.SetExpr(std::string(filled));
        result = parser_->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        throw GameError(failure(effect, authored, filled, "does not evaluate: " + e.GetMsg()));
    }
    if (!std::isfinite(result)) throw GameError(failure(effect, authored, filled, "gives no finite number"));
    return snapped(result);
}

int EffectFormula::nearest(std::string_view filled, std::string_view authored, const Effection& effect) {
    const double value = evaluate(filled, authored, effect);
    double lower = std::floor(value);
    const double rest = value - lower;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(lower, 2.0) != 0)) lower += 1;
    return toInt(lower, filled, authored, effect);
}

int EffectFormula::whole(std::string_view filled, std::string_view authored, const Effection& effect) {
    const double value = evaluate(filled, authored, effect);
    if (value != std::trunc(value)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value);
        throw GameError(
            failure(effect, authored, filled, std::string("gives ") + text + ", not a whole number"));
    }
    return toInt(value, filled, authored, effect);
}

std::string EffectFormula::effectLabel(const Effection& effect) {
    const std::string_view name = effect.EffectName();
    if (name == effect.className()) return std::string(name);
    return std::string(effect.className()) + " " + std::string(name);
}

}  // namespace cg
