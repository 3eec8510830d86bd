#pragma once
// PutCardEvent: a card is put on a floor. Announced as BeforePutCard, then the card enters its
// floor, then OnPutCard with the same record. PutOnWhat is the piece that stood on the destination
// when the put began (may be nothing); MoveEnergyCost is abs(destination x - the card's slot order).
#include "battle/events/record_refs.h"
#include "core/enums/put_card_types.h"
#include "events/event_data.h"
#include "platform/vec.h"

namespace cg {

class PutCardEvent : public EventData {
    CG_CLASS(PutCardEvent, EventData)
  public:
    Vec2i Position;
    Weak<NotFloor> PutWho;
    Weak<NotFloor> PutOnWhat;
    int CostPutEnergyOnPut = 0;
    int MoveEnergyCost = 0;
    PutCardTypes PutCardType = PutCardTypes::Click;

    static void describe(ClassBuilder<PutCardEvent>& c);
};

}  // namespace cg
