#pragma once
// Deck actions of the reward and shop panels.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class ActionOutOfBattle {
    AddCardToDeck = 0,
    RemoveCardFromDeck = 1,
    AddDeckCardLevel = 2,
    GiveUpReward = 3,
    AddDeckCardRecoverPower = 4
};

template <>
struct EnumInfo<ActionOutOfBattle> {
    static constexpr std::string_view typeName = "ActionOutOfBattle";
    static constexpr EnumEntry<ActionOutOfBattle> entries[] = {
        {ActionOutOfBattle::AddCardToDeck, "AddCardToDeck"},
        {ActionOutOfBattle::RemoveCardFromDeck, "RemoveCardFromDeck"},
        {ActionOutOfBattle::AddDeckCardLevel, "AddDeckCardLevel"},
        {ActionOutOfBattle::GiveUpReward, "GiveUpReward"},
        {ActionOutOfBattle::AddDeckCardRecoverPower, "AddDeckCardRecoverPower"}};
};

}  // namespace cg
