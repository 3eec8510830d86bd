#pragma once
// Level-up strategies: data assets that set a piece's values for its level.
// LevelUpStrategy_NotFloor adds changeHowManyEveryLevel x (level - 1) to the piece's extra value
// or recover power.
#include "core/registry/data_asset.h"
#include "platform/enums.h"

namespace cg {

class NotFloor;

class LevelUpStrategy : public DataAsset {
    CG_CLASS(LevelUpStrategy, DataAsset)
  public:
    virtual void setValueByLevel(NotFloor& goal, int changeHowManyEveryLevel) const = 0;
};

class LevelUpStrategy_NotFloor : public LevelUpStrategy {
    CG_CLASS(LevelUpStrategy_NotFloor, LevelUpStrategy)
  public:
    enum class ChangeWhat { ExtraValue = 0, RecoverPower = 1 };
    ChangeWhat changeWhatField = ChangeWhat::ExtraValue;

    void setValueByLevel(NotFloor& goal, int changeHowManyEveryLevel) const override;

    static void describe(ClassBuilder<LevelUpStrategy_NotFloor>& c);
};

template <>
struct EnumInfo<LevelUpStrategy_NotFloor::ChangeWhat> {
    static constexpr std::string_view typeName = "ChangeWhat";
    static constexpr EnumEntry<LevelUpStrategy_NotFloor::ChangeWhat> entries[] = {
        {LevelUpStrategy_NotFloor::ChangeWhat::ExtraValue, "ExtraValue"},
        {LevelUpStrategy_NotFloor::ChangeWhat::RecoverPower, "RecoverPower"}};
};

}  // namespace cg
