/*
 * Implements the probes whose static lists let tests read back what ran. An effect run adds a Run
 * and a label to the trace, and its task form adds a closing entry after its frames. The describe
 * functions register the fields and operations that authored data may name.
 */
#include "configurable_probes.h"

#include "abilities/ability/ability.h"
#include "battle/events/calculate_move_energy_cost_data.h"
#include "battle/grid_object.h"
#include "core/entity.h"

namespace cg::test {

CG_DEFINE_CLASS(RecordingEffect)
CG_DEFINE_CLASS(CallRecorder)

void RecordingEffect::describe(ClassBuilder<RecordingEffect>& c) {
    c.field("label", &RecordingEffect::label)
        .field("howMany", &RecordingEffect::howMany)
        .field("waitFrames", &RecordingEffect::waitFrames);
}

// A null owner is stored as an empty name and an expired goal as "-", so the goal count is kept.
void RecordingEffect::record(const char* form, Entity* belongTo, const Goals& goals) {
    Run run{label, form,    belongTo ? belongTo->gameObject().name() : std::string(),
            {},    howMany, OwnerAbility() != nullptr};
    for (const Weak<GridObject>& g : goals) run.goals.push_back(g ? g->gameObject().name() : "-");
    runs.push_back(std::move(run));
    trace.push_back(label);
}

Task RecordingEffect::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    record("task", belongTo.get(), goals);
    // Copied before the first wait, so the closing entry matches the opening one even if the label
    // changes meanwhile.
    const std::string name = label;
    for (int i = 0; i < waitFrames; ++i) co_await nextFrame();
    trace.push_back("/" + name);
}

void RecordingEffect::effect_NotIEnumerator(Entity* belongTo, const Goals& goals, EventData* eventData) {
    record("sync", belongTo, goals);
    // A null or other record leaves the cost untouched.
    if (auto* cost = dynamic_cast<CalculateMoveEnergyCostData*>(eventData)) cost->Cost += howMany;
}

void CallRecorder::describe(ClassBuilder<CallRecorder>& c) {
    c.field("seed", &CallRecorder::seed).privateField("count", &CallRecorder::count);
    c.operation("hit", &CallRecorder::hit).operation("executor", &CallRecorder::executor);
}

}  // namespace cg::test
