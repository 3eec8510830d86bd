// The effects that create and remove pieces, and the touch they may raise, through configurable
// abilities on the battle's notifier: CreateNotFloorEffe's counts, Shapeshift carrying the gain
// over, TransCyanOrMature, SetDead raising every OnDead before destroying, NotifyEventEffe.
#include <set>

#include "battle/events/dead_event.h"
#include "battle/events/touch_event.h"
#include "catalogue/effects/creation/create_not_floor_effe.h"
#include "catalogue/effects/creation/shapeshift.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "value_effects_scene.h"

namespace cg::test {
namespace {

// Each test places pieces, hangs an ability template on an owner through tca() and lets bureau()
// set it off; the board is then read back floor by floor with getNotFloor(). Tests that need
// hand-picked goals or a broken setting build the effect themselves, start effct() as a task on
// the GameController and call settle() to let it finish. A piece that the effect may destroy is
// watched through a Weak handle taken beforehand, since its reference can't be used afterwards.
// Where a result is drawn, the generator is reseeded in each round, so the outcomes are repeatable
// and several rounds together cover the possible values.
TEST_F(ValueEffectsTest, CreatedPiecesGetAUseTimesBetweenMinAndMaxCount) {
    NotFloor& owner = place("Knight", 1, 2);
    tca(owner, "FX_TCA_Create1To3");  // a rock onto each floor of row 0, 1 to 3 uses
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Six seeds with three floors give 18 draws, enough for the set at the end to hold each of
        // the three counts.
        sc().RandomValueGenerator().reseed(seed);
        bureau();
        for (int x = 0; x < 3; ++x) {
            NotFloor* rock = sc().getNotFloor(x, 0);
            ASSERT_NE(rock, nullptr);
            EXPECT_EQ(rock->prefabName, "Rock");
            EXPECT_GE(rock->UseTimes(), 1);
            EXPECT_LE(rock->UseTimes(), 3);
            seen.insert(rock->UseTimes());
            // The floor has to be free again before the next seed, or the loop would find this
            // round's rock. settle() below lets the removal finish.
            rock->destroyGameObject();
        }
        settle();
    }
    // Equality shows that both ends of the range can be drawn: a draw that left out the maximum
    // would give {1, 2} and fail here.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(ValueEffectsTest, RawMaterialCountMultipliesByTheDestroyedPiecesUseTimes) {
    NotFloor& owner = place("Knight", 1, 2);
    NotFloor& material = place("Slime", 0, 0);
    // The rock below must end with these same 2 uses, although the piece that supplied them is
    // gone by then.
    material.setUseTimes(2);
    Weak<NotFloor> gone(material);
    tca(owner, "FX_TCA_CreateFromMaterial");
    bureau();
    EXPECT_FALSE(gone);
    NotFloor* made = sc().getNotFloor(0, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->prefabName, "Rock");
    EXPECT_EQ(made->UseTimes(), 2);
}

TEST_F(ValueEffectsTest, CountByTheOwnersExtraValueFromAWeightedDraw) {
    NotFloor& owner = place("Knight", 1, 2);
    // Each slime made must carry this value as its use times.
    owner.setExtraValue(3);
    tca(owner, "FX_TCA_CreateByExtraValue");  // a slime or nothing onto each floor of row 0
    // Drawing nothing is a valid result, so a floor without a piece is counted, not failed. Four
    // seeds with three floors give 12 draws.
    int made = 0, empty = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        sc().RandomValueGenerator().reseed(seed);
        bureau();
        for (int x = 0; x < 3; ++x) {
            NotFloor* piece = sc().getNotFloor(x, 0);
            if (!piece) {
                ++empty;
                continue;
            }
            ++made;
            EXPECT_EQ(piece->prefabName, "Slime");
            EXPECT_EQ(piece->UseTimes(), 3);
            piece->destroyGameObject();
        }
        settle();
    }
    // Only the occurrence of both outcomes is checked, not their proportion, so the test doesn't
    // depend on the exact weights.
    EXPECT_GT(made, 0);
    EXPECT_GT(empty, 0);
}

TEST_F(ValueEffectsTest, AnOwnerReplacingItselfMakesItsPieceAndCostsNoOtherPiece) {
    // The owner stands on the first goal's floor: it is destroyed there and replaced by its count
    // of rocks; the second goal's piece, with the owner gone, stays.
    NotFloor& owner = place("Knight", 0, 0);
    owner.setExtraValue(3);
    NotFloor& other = place("Slime", 1, 0);
    // The effect is built by hand because the order of the goals matters here. The shared pointer
    // has to outlive the started task, which settle() finishes before the test returns.
    auto create = std::make_shared<CreateNotFloorEffe>();
    create->needToCreate = ResourceLoader::getPrefabNoWarning("Rock");
    create->isDestroyOriNotFloor = true;
    // The count of 3 comes from the owner, which the first goal destroys, so the rock must get it
    // although its source is lost.
    create->isCountEffectByBelongToExtraValue = true;
    Weak<NotFloor> gone(owner);
    // The owner comes first in the list, so it is already gone when the slime's turn comes. With
    // the goals the other way round, the slime would be handled while the owner still stands.
    GameController::GC()->startTask(
        create->effct(&owner, {Weak<GridObject>(&owner), Weak<GridObject>(&other)}, {}));
    settle();
    EXPECT_FALSE(gone);
    NotFloor* made = sc().getNotFloor(0, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->prefabName, "Rock");
    EXPECT_EQ(made->UseTimes(), 3);
    // Comparing addresses shows that this is the same slime, not a new piece of the same kind.
    EXPECT_EQ(sc().getNotFloor(1, 0), &other);
    EXPECT_FALSE(other.IsThisDestroyed());
}

TEST_F(ValueEffectsTest, ShapeshiftCarriesTheGainOrLossOver) {
    NotFloor& owner = place("Knight", 1, 2);
    tca(owner, "FX_TCA_Shapeshift");                   // into FX_Butterfly, power 4
    NotFloor& gained = place("FX_Caterpillar", 0, 0);  // template power 5
    NotFloor& lost = place("FX_Caterpillar", 2, 0);
    NotFloor& unhurt = place("FX_Caterpillar", 1, 0);
    gained.setPower(7);
    lost.setPower(2);
    // The gain is measured from the power a fresh piece starts with, not the template's power.
    unhurt.setRecoverPower(8);
    // Power and starting power are both 8, so the gain is 0 and the butterfly keeps its own 4.
    // Measured from the template's 5, the gain would be 3 and the result 7.
    unhurt.setPower(8);
    Weak<NotFloor> a(gained), b(lost);
    bureau();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // Each pair is a column and the power expected there, the butterfly's 4 plus the gain: 4 + (7
    // - 5) = 6, 4 + (2 - 5) = 1 and 4 + (8 - 8) = 4.
    for (auto [x, power] : {std::pair{0, 6}, {2, 1}, {1, 4}}) {
        NotFloor* made = sc().getNotFloor(x, 0);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->prefabName, "FX_Butterfly");
        EXPECT_EQ(made->power, power);
    }
}

// The replacement is looked up by name, with "Cyan" turned into "Mature": FX_CyanSprout becomes
// FX_MatureSprout. A piece stays when its name has no such part or when no template has the
// resulting name.
TEST_F(ValueEffectsTest, CyanPiecesWithAMatureTemplateAreReplacedOthersLeftAlone) {
    NotFloor& owner = place("Knight", 1, 2);
    NotFloor& sprout = place("FX_CyanSprout", 0, 0);
    // The use times must pass to the new piece, so they are set to 2 and looked for again on the
    // mature one.
    sprout.setUseTimes(2);
    NotFloor& weed = place("FX_CyanWeed", 2, 0);  // no FX_MatureWeed
    NotFloor& rock = place("Rock", 1, 0);         // no "Cyan" in its name
    Weak<NotFloor> oldSprout(sprout);
    tca(owner, "FX_TCA_Mature");
    bureau();
    EXPECT_FALSE(oldSprout);
    NotFloor* mature = sc().getNotFloor(0, 0);
    ASSERT_NE(mature, nullptr);
    EXPECT_EQ(mature->prefabName, "FX_MatureSprout");
    EXPECT_EQ(mature->UseTimes(), 2);
    // The addresses must be unchanged, so even a replacement by an equal piece would fail.
    EXPECT_EQ(sc().getNotFloor(2, 0), &weed);
    EXPECT_EQ(sc().getNotFloor(1, 0), &rock);
}

TEST_F(ValueEffectsTest, SetDeadRaisesEveryOnDeadBeforeDestroyingAny) {
    NotFloor& owner = place("Knight", 1, 2);
    NotFloor& a = place("Slime", 0, 0);
    NotFloor& b = place("Slime", 2, 0);
    Weak<NotFloor> wa(a), wb(b);
    std::vector<std::string> seen;
    // The handler runs while the event is being raised, which makes it the one place where the
    // state between the deaths and the destruction can be seen.
    record(EventEnums::OnDead, [&](EventData& d) {
        auto& dead = dynamic_cast<DeadEvent&>(d);
        EXPECT_EQ(dead.Changer.get(), &owner);
        // Both goals are still there at each of the two events.
        EXPECT_TRUE(wa && !wa->IsThisDestroyed() && wb && !wb->IsThisDestroyed());
        seen.push_back(dead.WhoDead ? dead.WhoDead->gameObject().name() : "");
    });
    // The names are copied now because neither piece can be asked for its name after the effect.
    // Their order also fixes the order of the events: first goal first.
    const std::vector<std::string> names{a.gameObject().name(), b.gameObject().name()};
    tca(owner, "FX_TCA_Kill");
    bureau();
    EXPECT_EQ(seen, names);
    EXPECT_FALSE(wa);
    EXPECT_FALSE(wb);
}

TEST_F(ValueEffectsTest, NotifyEventRaisesTouchThenAfterTouchPerGoalAndIgnoresOtherKeys) {
    NotFloor& owner = place("Knight", 1, 2);
    NotFloor& a = place("Slime", 0, 0);
    NotFloor& b = place("Rock", 2, 0);
    std::vector<std::string> seen;
    // Builds one handler for each event. `key` is captured by value because the parameter ends
    // when note() returns, while `seen` and `owner` outlive the handlers.
    auto note = [&](const char* key) {
        return [&, key](EventData& d) {
            auto& touch = dynamic_cast<TouchEvent&>(d);
            EXPECT_EQ(touch.Toucher1.get(), &owner);
            EXPECT_EQ(touch.TouchType, TouchTypes::Other);
            seen.push_back(std::string(key) + " " +
                           (touch.Toucher2 ? touch.Toucher2->gameObject().name() : ""));
        };
    };
    record(EventEnums::TouchEvent, note("touch"));
    record(EventEnums::AfterTouchEvent, note("after"));
    // Recorded without a handler: the key only lands in `events`, where its absence is counted at
    // the end.
    record(EventEnums::ClickEvent);
    tca(owner, "FX_TCA_Touch");  // TouchEvent, then a NotifyEventEffe naming ClickEvent
    bureau();
    const std::string na = a.gameObject().name(), nb = b.gameObject().name();
    // The sequence is interleaved, so both events of the first goal come before the first event of
    // the second.
    EXPECT_EQ(seen, (std::vector<std::string>{"touch " + na, "after " + na, "touch " + nb, "after " + nb}));
    EXPECT_EQ(std::count(events.begin(), events.end(), EventEnums::ClickEvent), 0);
}

TEST_F(ValueEffectsTest, AuthoringErrorsEndTheEffectBeforeAnyPieceIsLost) {
    NotFloor& owner = place("Knight", 1, 2);
    NotFloor& goal = place("Slime", 0, 0);
    auto create = std::make_shared<CreateNotFloorEffe>();
    create->needToCreate = ResourceLoader::getPrefabNoWarning("Rock");
    create->isDestroyOriNotFloor = true;
    // A minimum of 3 above a maximum of 2 leaves no count to draw. Destroying the original piece
    // is switched on, so a check made too late would cost the goal.
    create->minCount = 3;
    create->maxCount = 2;
    auto shift = std::make_shared<Shapeshift>();  // no dest
    for (Effection* effect : std::initializer_list<Effection*>{create.get(), shift.get()}) {
        SCOPED_TRACE(effect->className());
        // Cleared for each effect, so the single error expected below belongs to the effect of
        // this round.
        logs.clear();
        GameController::GC()->startTask(effect->effct(&owner, {Weak<GridObject>(&goal)}, {}));
        settle();
        EXPECT_EQ(sc().getNotFloor(0, 0), &goal);
        EXPECT_FALSE(goal.IsThisDestroyed());
        EXPECT_EQ(logs.messages(log::Level::Error).size(), 1u);
    }
    // The Shapeshift ran last and the log is cleared only at the start of a round, so its message
    // is still there.
    EXPECT_TRUE(logs.contains(log::Level::Error, "Shapeshift: dest names no template"));
}

}  // namespace
}  // namespace cg::test
