#pragma once
// The top-level keys of a battlefield snapshot record, in their order.
#include <array>
#include <string_view>

namespace cg {

inline constexpr std::array<std::string_view, 7> kBattlefieldSnapshotKeys{
    "Floors", "NotFloors", "SceneController", "PlayerHealthsPanel", "HandbookPanel", "BattleFieldController",
    "DeckPanel"};

}  // namespace cg
