#pragma once
// EffectFormula: the formula texts of effects (see Formula for what a text may hold). The
// numbers of the placeholders are whole; a division keeps its fraction until the final conversion
// to a 32-bit integer: the immediate forms (inside calculators) take the nearest integer with
// halves to even, the task forms refuse a result that is not whole. A text that does not evaluate,
// a result that is no finite number and one outside 32 bits are errors (GameError) naming the
// effect and the authored formula.
#include <initializer_list>
#include <string>
#include <string_view>

namespace cg {

class Effection;

struct EffectFormula {
    using Values = std::initializer_list<double>;

    // The value of `text` with {i} = values[i], read at 15 significant digits.
    static double evaluate(std::string_view text, Values values, const Effection& effect);
    // The immediate conversion: the nearest integer, halves to even.
    static int nearest(std::string_view text, Values values, const Effection& effect);
    // The task conversion: the result must be whole.
    static int whole(std::string_view text, Values values, const Effection& effect);

    // "<class> <name>" of the effect (its class alone when it has no name of its own).
    static std::string effectLabel(const Effection& effect);
};

}  // namespace cg
