/*
 * Raises one of a piece's values according to its level, the field being chosen in the asset.
 */
#include "abilities/values/level_up_strategy.h"

#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(LevelUpStrategy)
CG_DEFINE_CLASS(LevelUpStrategy_NotFloor)

void LevelUpStrategy_NotFloor::describe(ClassBuilder<LevelUpStrategy_NotFloor>& c) {
    c.field("changeWhatField", &LevelUpStrategy_NotFloor::changeWhatField);
}

void LevelUpStrategy_NotFloor::setValueByLevel(NotFloor& goal, int changeHowManyEveryLevel) const {
    // Level 1 adds nothing; 2 per level at level 4 adds 2 * 3 = 6. The sum goes onto the current
    // value, so a second call adds it again.
    int add = changeHowManyEveryLevel * (goal.Level() - 1);
    switch (changeWhatField) {
        case ChangeWhat::ExtraValue:
            goal.setExtraValue(goal.ExtraValue() + add);
            break;
        case ChangeWhat::RecoverPower:
            goal.setRecoverPower(goal.RecoverPower() + add);
            break;
    }
}

}  // namespace cg
