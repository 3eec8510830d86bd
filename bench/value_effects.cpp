// The formula of the value and calculator effects: the placeholders filled and the text evaluated
// by one effect's own evaluator, in the task form (whole result) and in the immediate form inside
// a calculator (nearest, halves to even), as a move-cost calculator pays it on every move asked.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/effects/calculators/calculator_formula.h"
#include "catalogue/effects/calculators/set_move_energy_cost.h"
#include "catalogue/effects/values/change_value_effe.h"

namespace {
using namespace cg;

void BM_ChangeValueFormula(benchmark::State& state) {
    ChangeValueEffe effect;
    effect.formulateString = "{0}+{1}*({4}-1)%3";
    int current = 0;
    for (auto _ : state) {
        const std::string owner = EffectFormula::fill(
            EffectFormula::fill(EffectFormula::fill(effect.formulateString, 1, 3), 2, 0), 4, 2);
        benchmark::DoNotOptimize(effect.valueFor(owner, current));
        current = (current + 1) % 50;
    }
}
BENCHMARK(BM_ChangeValueFormula);

void BM_MoveCostCalculatorFormula(benchmark::State& state) {
    SetMoveEnergyCost effect;
    EffectFormula formula;
    int cost = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculatorFormula::immediate(formula, "{0}/2", cost, effect));
        cost = (cost + 1) % 8;
    }
}
BENCHMARK(BM_MoveCostCalculatorFormula);

}  // namespace

BENCHMARK_MAIN();
