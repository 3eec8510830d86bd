// Every shared enumeration keeps its fixed numbers and names: saved records and authored data
// refer to values both ways.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "core/enums/action_out_of_battle.h"
#include "core/enums/battle_phases.h"
#include "core/enums/camps.h"
#include "core/enums/directions.h"
#include "core/enums/estimate_symbols.h"
#include "core/enums/fill_card_slot_types.h"
#include "core/enums/global_value.h"
#include "core/enums/not_floor_locations.h"
#include "core/enums/not_floor_tags.h"
#include "core/enums/put_card_types.h"
#include "core/enums/sorting_layers.h"
#include "core/enums/square_directions.h"
#include "core/enums/touch_types.h"
#include "core/enums/types_enum.h"
#include "core/enums/win_or_fail_enum.h"

namespace cg {
namespace {

using Expected = std::vector<std::pair<std::string_view, int>>;

// The table holds exactly the expected names with their numbers, in order, and each value reads
// back from its name and from its number.
template <typename E>
void expectTable(std::string_view typeName, const Expected& expected) {
    // All the enumerations share this helper, so a failing line alone would not tell which call it
    // came from; the trace adds the type name to each failure below.
    SCOPED_TRACE(std::string(typeName));
    EXPECT_EQ(enumTypeName<E>(), typeName);
    const auto& entries = EnumInfo<E>::entries;
    // The size check has to stop the helper, because the loop indexes entries by the positions of
    // expected and would read past a shorter table. It leaves this helper only, so the calls after
    // it in the test still run.
    ASSERT_EQ(std::size(entries), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, number] = expected[i];
        // Comparing by position makes the order of the table part of the contract: two swapped
        // rows fail even when each name keeps its number.
        EXPECT_EQ(entries[i].name, name);
        EXPECT_EQ(static_cast<int>(entries[i].value), number) << name;
        EXPECT_EQ(enumName(static_cast<E>(number)), name);
        EXPECT_EQ(enumParse<E>(name), static_cast<E>(number));
        // Parsing also accepts the number written as text: for Directions, both "Down" and "2"
        // give Down.
        EXPECT_EQ(enumParse<E>(std::to_string(number)), static_cast<E>(number));
    }
    // The numbers in each table run from 0 without gaps, so the size is the first number past the
    // end: Directions has 4 entries and "4" must parse to nothing. A table with a gap would need
    // another probe here.
    EXPECT_FALSE(enumParse<E>(std::to_string(expected.size())).has_value());
}

// A value inserted in the middle of an enumeration shifts the numbers after it and fails here; one
// added at the end needs a new row in the table, since the sizes must match.
TEST(SharedEnums, KeepTheirNumbersAndNames) {
    expectTable<Directions>("Directions", {{"Up", 0}, {"Right", 1}, {"Down", 2}, {"Left", 3}});
    // These go clockwise from Up in eighths of a turn, so a name shared with Directions has twice
    // the number it has there: Right is 1 there and 2 here, Left is 3 there and 6 here. A plain
    // cast between the two types would change the direction.
    expectTable<SquareDirections>("SquareDirections", {{"Up", 0},
                                                       {"RightUp", 1},
                                                       {"Right", 2},
                                                       {"RightDown", 3},
                                                       {"Down", 4},
                                                       {"LeftDown", 5},
                                                       {"Left", 6},
                                                       {"LeftUp", 7}});
    expectTable<Camps>("Camps", {{"Player", 0}, {"Enemy", 1}, {"Neutrality", 2}});
    expectTable<NotFloorTags>("NotFloorTags", {{"Prop", 0},
                                               {"Role", 1},
                                               {"Building", 2},
                                               {"Base", 3},
                                               {"AddEnergy", 4},
                                               {"Food", 5},
                                               {"Strawberry", 6},
                                               {"Apple", 7},
                                               {"Mango", 8}});
    expectTable<GlobalValue>("GlobalValue", {{"PutEnergy", 0},
                                             {"MoveEnergy", 1},
                                             {"DragPutSupporterCount", 2},
                                             {"CopperCoin", 3},
                                             {"PlayerHealth", 4},
                                             {"CopperReward", 5}});
    expectTable<NotFloorLocations>(
        "NotFloorLocations",
        {{"BattleField", 0}, {"CardsPanel", 1}, {"WillDraw", 2}, {"Discarded", 3}, {"SpecialPrefab", 4}});
    expectTable<BattlePhases>("BattlePhases", {{"Continue", 0}, {"Win", 1}, {"Fail", 2}});
    // Win and Fail have the same numbers as in BattlePhases, but 0 differs: Continue there,
    // WinOrFail here.
    expectTable<WinOrFailEnum>("WinOrFailEnum", {{"WinOrFail", 0}, {"Win", 1}, {"Fail", 2}});
    expectTable<PutCardTypes>("PutCardTypes", {{"Drag", 0}, {"Click", 1}, {"Auto", 2}});
    expectTable<TouchTypes>("TouchTypes", {{"PutTouch", 0}, {"MoveTouch", 1}, {"Other", 2}});
    expectTable<FillCardSlotTypes>("FillCardSlotTypes", {{"Direct", 0}, {"RightToLeft", 1}});
    expectTable<SortingLayers>("SortingLayers", {{"Floor", 0}, {"NotFloor", 1}, {"Top", 2}, {"UI", 3}});
    // With a single value the table size is 1, so the helper also checks that "1" is refused.
    expectTable<TypesEnum>("TypesEnum", {{"NotFloor", 0}});
    expectTable<ActionOutOfBattle>("ActionOutOfBattle", {{"AddCardToDeck", 0},
                                                         {"RemoveCardFromDeck", 1},
                                                         {"AddDeckCardLevel", 2},
                                                         {"GiveUpReward", 3},
                                                         {"AddDeckCardRecoverPower", 4}});
}

// Equal has a different number from type to type: 4 for numbers, 0 for strings and enums, 2 for
// sets. A stored number therefore has a meaning only together with its enumeration, and the four
// cannot share one table.
TEST(SharedEnums, EstimateSymbolsKeepTheirNumbersAndNames) {
    expectTable<EstimateNumberSymbols>(
        "EstimateNumberSymbols",
        {{"Bigger", 0}, {"Lesser", 1}, {"BiggerEqual", 2}, {"LesserEqual", 3}, {"Equal", 4}});
    expectTable<EstimateStringSymbols>("EstimateStringSymbols", {{"Equal", 0}, {"Contain", 1}});
    expectTable<EstimateEnumSymbols>("EstimateEnumSymbols", {{"Equal", 0}});
    // Names are compared as exact text, so the lower-case first letters of have1 and haveAll are
    // part of what must stay.
    expectTable<SetEstimateSymbols>("SetEstimateSymbols", {{"have1", 0}, {"haveAll", 1}, {"Equal", 2}});
}

}  // namespace
}  // namespace cg
