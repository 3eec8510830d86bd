#pragma once
// AddPowerByAroundEnemyCount: each goal piece gains one power per enemy piece among its four
// neighbours; the addPower runs on the scene controller and is waited for.
#include "abilities/ability/effection.h"

namespace cg {

class NotFloor;

class AddPowerByAroundEnemyCount : public Effection {
    CG_CLASS(AddPowerByAroundEnemyCount, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The enemy pieces among the piece's four neighbours.
    static int aroundEnemyCount(const NotFloor& piece);
};

}  // namespace cg
