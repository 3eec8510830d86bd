#pragma once
// CalculatePutEnergyCostData: the cost and legality of a put being worked out by the calculators
// (CalculatePutEnergyCost). Cost starts as the card's own put cost; calculators may change it and
// the verdict fields of SuccessInfo, the put answer under construction, which the put rule reads
// back from this record.
#include "battle/events/record_refs.h"
#include "battle/rules/put_card_success_info.h"
#include "events/event_data.h"

namespace cg {

class CalculatePutEnergyCostData : public EventData {
    CG_CLASS(CalculatePutEnergyCostData, EventData)
  public:
    PutCardSuccessInfo SuccessInfo;
    Weak<NotFloor> PutWho;
    int CardGridOrder = 0;
    Weak<Floor> Dest;
    int Cost = 0;

    // PutCard and PutDestOccupant.
    std::optional<std::uint64_t> subjectId(EventSubject subject) const override;

    static void describe(ClassBuilder<CalculatePutEnergyCostData>& c);
};

}  // namespace cg
