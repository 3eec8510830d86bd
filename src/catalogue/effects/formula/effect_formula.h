#pragma once
// EffectFormula: the formula texts of effects. A text carries numbered placeholders in the
// composite format style ({0}, {1}, ...); they are replaced by decimal integers (a negative one in
// parentheses, so "{0}-{1}" stays a subtraction) and the text is evaluated as arithmetic: integer
// literals, + - * / % with the usual precedence, unary minus and parentheses (muparser, with "%"
// added as the remainder of a truncated division, sign of the dividend).
//
// A division keeps its fraction until the final conversion to a 32-bit integer: the immediate
// forms (inside calculators) take the nearest integer with halves to even, the task forms refuse
// a result that is not whole. A text that does not evaluate, a result that is no finite number
// and one outside 32 bits are errors (GameError) naming the effect and the authored formula.
//
// Each evaluator owns its own parser, made on first use; a copy starts without one.
#include <memory>
#include <string>
#include <string_view>

namespace cg {

class Effection;

class EffectFormula {
  public:
    EffectFormula();
    EffectFormula(const EffectFormula&);
    EffectFormula& operator=(const EffectFormula&);
    ~EffectFormula();

    // `text` with every "{index}" replaced by the decimal `value`.
    static std::string fill(std::string_view text, int index, long long value);

    // The value of the filled text. `authored` (the text as written) and `effect` name the
    // failure.
    double evaluate(std::string_view filled, std::string_view authored, const Effection& effect);
    // The immediate conversion: the nearest integer, halves to even.
    int nearest(std::string_view filled, std::string_view authored, const Effection& effect);
    // The task conversion: the result must be whole.
    int whole(std::string_view filled, std::string_view authored, const Effection& effect);

    // "<class> <name>" of the effect (its class alone when it has no name of its own).
    static std::string effectLabel(const Effection& effect);

  private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace cg
