#pragma once
// TemplateProbabilityItem: a template and its whole-number weight, as an authored record:
//   {"go": {"prefab": "Slime"}, "probability": 3}
#include "platform/prefab_ref.h"

namespace cg {

struct TemplateProbabilityItem {
    PrefabRef<> go;
    int probability = 0;

    TemplateProbabilityItem() = default;
    TemplateProbabilityItem(PrefabRef<> templ, int weight) : go(templ), probability(weight) {}

    friend bool operator==(const TemplateProbabilityItem&, const TemplateProbabilityItem&) = default;

    static void describe(RecordBuilder<TemplateProbabilityItem>& r) {
        r.name("TemplateProbabilityItem")
            .field("go", &TemplateProbabilityItem::go)
            .field("probability", &TemplateProbabilityItem::probability);
    }
};

}  // namespace cg
