/*
 * Runs filters over one mixed list of seven pieces and floors and compares the names that remain.
 * The fixture puts four pieces on the board, and board() lists three of them among four floors, so
 * order and occupancy are fixed. A table pairs filter factories with two expected results, one
 * plain and one after isSetNOT is set on the same object. Further tests cover single objects,
 * null, and lists of filters applied one after another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "abilities/filters/filt_empty_and_base_prop_floor.h"
#include "abilities/filters/filt_empty_floor.h"
#include "abilities/filters/floor_filter.h"
#include "abilities/filters/no_filter.h"
#include "abilities/filters/not_floor_filter.h"
#include "predicate_board.h"

namespace cg::test {
namespace {

class FilterTest : public PredicateBoardTest {
  protected:
    FilterTest()
        : knight(piece("Knight", 0, 1, {NotFloorTags::Role})),
          slime(piece("Slime", 1, 1, {NotFloorTags::Role, NotFloorTags::Food})),
          rock(piece("Rock", 2, 1, {})),
          base(piece("Rock", 3, 1, {NotFloorTags::Base})) {}

    // Pieces and floors mixed: occupied and empty floors, a piece without tags.
    Candidates board() {
        return candidates(&knight, &floorAt(0, 0), &slime, &floorAt(3, 1), &floorAt(0, 1), &rock,
                          &floorAt(2, 2));
    }

    NotFloor& knight;
    NotFloor& slime;
    NotFloor& rock;
    // Not listed in board(), but it occupies (3,1): FiltEmptyFloor drops Floor(3,1), while
    // FiltEmptyAndBasePropFloor keeps it because of the Base tag.
    NotFloor& base;
};

struct FilterCase {
    const char* name;
    std::function<std::shared_ptr<Filter>()> make;
    std::vector<std::string> kept;
    // The complement of kept: together the two name the seven candidates once, so a new candidate
    // in board() must be added to one of them in each case.
    std::vector<std::string> keptWithNot;
};

TEST_F(FilterTest, EachKindKeepsItsCandidatesAndIsSetNotKeepsTheRestInInputOrder) {
    // Turns a set-up step into a factory. A new NotFloorFilter is built on each call of make, so
    // settings from one case cannot leak into another.
    auto notFloor = [](auto setUp) {
        return [setUp] {
            auto f = std::make_shared<NotFloorFilter>();
            setUp(*f);
            return std::shared_ptr<Filter>(f);
        };
    };
    // Results are compared in order. kept follows the input except in the last case, where
    // Floor(3,1) comes after Floor(2,2) because Base floors follow the empty ones.
    const std::vector<FilterCase> cases = {
        {"FloorFilter",
         [] { return std::make_shared<FloorFilter>(); },
         {"Floor(0,0)", "Floor(3,1)", "Floor(0,1)", "Floor(2,2)"},
         {"Knight(0,1)", "Slime(1,1)", "Rock(2,1)"}},
        {"FiltEmptyFloor",
         [] { return std::make_shared<FiltEmptyFloor>(); },
         {"Floor(0,0)", "Floor(2,2)"},
         {"Knight(0,1)", "Slime(1,1)", "Floor(3,1)", "Floor(0,1)", "Rock(2,1)"}},
        {"NoFilter",
         [] { return std::make_shared<NoFilter>(); },
         {"Knight(0,1)", "Floor(0,0)", "Slime(1,1)", "Floor(3,1)", "Floor(0,1)", "Rock(2,1)", "Floor(2,2)"},
         {}},
        {"NotFloorFilter, nothing asked: every piece",
         notFloor([](NotFloorFilter&) {}),
         {"Knight(0,1)", "Slime(1,1)", "Rock(2,1)"},
         {"Floor(0,0)", "Floor(3,1)", "Floor(0,1)", "Floor(2,2)"}},
        {"NotFloorFilter, tag Role (a piece without tags never matches)",
         notFloor([](NotFloorFilter& f) { f.tags = {NotFloorTags::Role}; }),
         {"Knight(0,1)", "Slime(1,1)"},
         {"Floor(0,0)", "Floor(3,1)", "Floor(0,1)", "Rock(2,1)", "Floor(2,2)"}},
        {"NotFloorFilter, all of Role and Food",
         notFloor([](NotFloorFilter& f) {
             // Knight has Role but not Food, so haveAll leaves Slime, which has both.
             f.tags = {NotFloorTags::Role, NotFloorTags::Food};
             f.setEstimateSymbol = SetEstimateSymbols::haveAll;
         }),
         {"Slime(1,1)"},
         {"Knight(0,1)", "Floor(0,0)", "Floor(3,1)", "Floor(0,1)", "Rock(2,1)", "Floor(2,2)"}},
        {"NotFloorFilter, camp Enemy",
         notFloor([](NotFloorFilter& f) {
             // Slime is the one Enemy piece in the list; the case that asks nothing keeps pieces
             // whatever their camp.
             f.isFiltByCamp = true;
             f.camp = Camps::Enemy;
         }),
         {"Slime(1,1)"},
         {"Knight(0,1)", "Floor(0,0)", "Floor(3,1)", "Floor(0,1)", "Rock(2,1)", "Floor(2,2)"}},
        {"NotFloorFilter, template Knight",
         notFloor([](NotFloorFilter& f) { f.prefabNameFilt = "Knight"; }),
         {"Knight(0,1)"},
         {"Floor(0,0)", "Slime(1,1)", "Floor(3,1)", "Floor(0,1)", "Rock(2,1)", "Floor(2,2)"}},
        {"FiltEmptyAndBasePropFloor: empty floors, then floors of Base pieces",
         [] { return std::make_shared<FiltEmptyAndBasePropFloor>(); },
         {"Floor(0,0)", "Floor(2,2)", "Floor(3,1)"},
         {"Knight(0,1)", "Slime(1,1)", "Floor(0,1)", "Rock(2,1)"}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Filter> filter = c.make();
        EXPECT_EQ(names(filter->filt(board())), c.kept);
        filter->isSetNOT = true;
        EXPECT_EQ(names(filter->filt(board())), c.keptWithNot);
    }
}

TEST_F(FilterTest, SingleObjectTestsAndNothing) {
    EXPECT_TRUE(FloorFilter().isLegal(&floorAt(5, 7)));
    EXPECT_FALSE(FloorFilter().isLegal(nullptr));
    EXPECT_FALSE(NotFloorFilter().isLegal(nullptr));
    // The knight stands on (0,1), so this floor is not empty.
    EXPECT_FALSE(FiltEmptyFloor().isLegal(&floorAt(0, 1)));
    // FiltEmptyAndBasePropFloor only works on lists.
    EXPECT_FALSE(FiltEmptyAndBasePropFloor().isLegal(&floorAt(0, 0)));
}

TEST_F(FilterTest, AListAppliesItsFiltersInOrderAndAnEmptyListKeepsEverything) {
    EXPECT_EQ(names(Filter::filt(FilterList{}, board())).size(), 7u);

    auto pieces = make<NotFloorFilter>();
    auto notKnight = make<NotFloorFilter>();
    notKnight->prefabNameFilt = "Knight";
    notKnight->isSetNOT = true;
    // The null entry is skipped. pieces first reduces the seven candidates to Knight, Slime and
    // Rock, then notKnight removes Knight.
    const FilterList list{pieces, nullptr, notKnight};
    EXPECT_EQ(names(Filter::filt(list, board())), (std::vector<std::string>{"Slime(1,1)", "Rock(2,1)"}));
    EXPECT_TRUE(Filter::isLegal(list, &slime));
    // A single object must pass each filter in the list: knight passes pieces but fails notKnight.
    EXPECT_FALSE(Filter::isLegal(list, &knight));

    // Typed lists come back typed.
    std::vector<Weak<GridObject>> typed{Weak<GridObject>(&knight), Weak<GridObject>(&floorAt(0, 0))};
    EXPECT_EQ(names(Filter::filt(FilterList{pieces}, typed)), (std::vector<std::string>{"Knight(0,1)"}));
}

}  // namespace
}  // namespace cg::test
