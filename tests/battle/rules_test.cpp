/*
 * Exercises the battle's rules: whether a card may be put or a piece moved, what that costs, how
 * registered calculators alter the cost, and what energy changes set off. Most tests arrange
 * pieces or cards, register calculators with the scene controller, then ask it for a permission or
 * a cost. The calculators get the event record by reference, so what one writes the next one
 * reads, and the query answers with what is left at the end. Work that comes as a Task is started
 * and then run to its end with settle() before its results are compared.
 */
#include <gtest/gtest.h>

#include "battle/battle_hooks.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_hinter.h"
#include "battle/events/calculate_move_energy_cost_data.h"
#include "battle/events/calculate_put_energy_cost_data.h"
#include "battle/events/global_value_change.h"
#include "battle_scene.h"
#include "platform/engine.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

// An ability-like owner of a calculator: moves cost one less, never below 1.
class Discount : public Behaviour {
    CG_CLASS(Discount, Behaviour)
  public:
    int calls = 0;
    void onCost(CalculateMoveEnergyCostData& data) {
        // Counted even when the cost is already 1 and stays as it is, so a test can tell being
        // asked from changing something.
        ++calls;
        if (data.Cost > 1) data.Cost -= 1;
    }
};
CG_DEFINE_CLASS(Discount)

class RulesTest : public BattleSceneTest {
  protected:
    RulesTest() { startBattle("Stage_Empty"); }
    template <typename Record>
    Calculater calculater(const char* id, std::function<void(Record&)> fn) {
        // The null owner ties the callback to no behaviour. The cast is unchecked, so Record must
        // be the type announced under the key the calculator is registered for.
        return Calculater(nullptr, id, [fn](EventData& d) { fn(static_cast<Record&>(d)); });
    }
};

TEST_F(RulesTest, PutRefusalsAreReportedByTheFirstFailingCondition) {
    struct Case {
        const char* name;
        std::function<void(NotFloor& card, Floor& dest)> arrange;
        std::string message;
    };
    // Two rows also set a cost of 3, which the "put energy short" row shows to be refused by
    // itself. There the floor's or the card's message must still win over the energy one.
    const std::vector<Case> cases = {
        {"free floor", [](NotFloor&, Floor&) {}, ""},
        {"floor refuses, and too expensive",
         [this](NotFloor& card, Floor& dest) {
             dest.setReceivePutSupporterCount(0);
             card.costPutEnergyOnPut = 3;
             (void)this;
         },
         "不能放置在此地板上"},
        {"piece refuses",
         [this](NotFloor&, Floor& dest) { place("Slime", dest.gridPosition.x, dest.gridPosition.y); },
         "不能放置在此棋子上"},
        {"card may not go to that column",
         [](NotFloor& card, Floor&) {
             card.isMoveable = false;
             card.costPutEnergyOnPut = 3;
         },
         "此棋子不能移动"},
        {"put energy short", [](NotFloor& card, Floor&) { card.costPutEnergyOnPut = 3; }, "放置力不够"},
        {"own piece",
         [this](NotFloor&, Floor& dest) {
             // With its count at 1 the piece no longer refuses as the Slime does, which leaves the
             // rule about own pieces to answer.
             place("Knight", dest.gridPosition.x, dest.gridPosition.y).setReceivePutSupporterCount(1);
         },
         "通常不能放置在己方棋子上"},
    };
    for (const Case& c : cases) {
        NotFloor& card = this->card("Knight", 2);
        Floor& dest = floorAt(1, 1);
        c.arrange(card, dest);
        PutCardSuccessInfo answer = sc().isNotFloorCanPutOnFloor_HintIfFail(card, dest);
        EXPECT_EQ(answer.IsSuccess(), c.message.empty()) << c.name;
        EXPECT_EQ(answer.Message(), c.message) << c.name;
        // Taking the hints also empties them, so each row sees just its own: one for a refusal,
        // none for a success.
        EXPECT_EQ(PlayerHinter::takeShownHints(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.name;
        // Reset the floor for the next case.
        if (NotFloor* there = sc().getNotFloor(1, 1)) Engine::get().destroyImmediate(there->gameObject());
        // The floor at (1, 1) serves every row, so the 0 set by the second row has to be undone.
        // The card needs no such reset, as each round makes a new one.
        dest.setReceivePutSupporterCount(1);
        Engine::get().destroyImmediate(card.gameObject());
    }
}

TEST_F(RulesTest, AnImmovableCardGoesOnlyIntoItsOwnColumn) {
    // Slot 2 belongs to column x = 2, so both (2, 0) and (2, 2) are allowed whatever the row,
    // while (0, 0) is not.
    NotFloor& squire = card("Squire", 2);
    EXPECT_TRUE(sc().isCardCanPutOnDestFloor(squire, floorAt(2, 0)).IsSuccess());
    EXPECT_TRUE(sc().isCardCanPutOnDestFloor(squire, floorAt(2, 2)).IsSuccess());
    PutCardSuccessInfo elsewhere = sc().isCardCanPutOnDestFloor(squire, floorAt(0, 0));
    EXPECT_FALSE(elsewhere.IsCardMovable);
    EXPECT_EQ(elsewhere.Message(), "此棋子不能移动");
}

TEST_F(RulesTest, PutCostCalculatorsSetTheCostAndMayForbidThePut) {
    NotFloor& knight = card("Knight", 0);
    std::vector<int> slotsSeen;
    sc().addCalculater(EventEnums::CalculatePutEnergyCost, 0,
                       calculater<CalculatePutEnergyCostData>("more", [&](CalculatePutEnergyCostData& d) {
                           slotsSeen.push_back(d.CardGridOrder);
                           d.Cost += 1;
                       }));
    PutCardSuccessInfo answer = sc().isCardCanPutOnDestFloor(knight, floorAt(0, 0));
    // The Knight costs 1 by itself and the calculator adds 1. From slot 0 into column 0 there is
    // no sideways way to pay for, so the move cost is 0.
    EXPECT_EQ(answer.PutEnergyCost, 2);
    EXPECT_EQ(answer.MoveEnergyCost, 0);
    EXPECT_TRUE(answer.IsSuccess());
    sc().setPutEnergy(1);
    EXPECT_EQ(sc().isCardCanPutOnDestFloor(knight, floorAt(0, 0)).Message(), "放置力不够");
    // Only the address of this constant counts: it identifies the callback, so the removal below
    // can name it with the same address and an empty function.
    static const char forbid = 0;
    // Order 5 runs after order 0 and overwrites the cost of 2 with 0. The put is then affordable
    // with 1 energy, and the free-text reason, which ranks below the energy check, can show.
    sc().addCalculater(EventEnums::CalculatePutEnergyCost, 5, Calculater(nullptr, &forbid, [](EventData& d) {
                           auto& data = static_cast<CalculatePutEnergyCostData&>(d);
                           data.Cost = 0;
                           data.SuccessInfo.OtherReason = false;
                           data.SuccessInfo.message = "此处被封锁";
                       }));
    PutCardSuccessInfo blocked = sc().isCardCanPutOnDestFloor(knight, floorAt(0, 0));
    EXPECT_EQ(blocked.Message(), "此处被封锁");
    // Three queries so far, each asking the calculator once with the card's slot 0.
    EXPECT_EQ(slotsSeen, (std::vector<int>{0, 0, 0}));
    sc().removeCalculater(EventEnums::CalculatePutEnergyCost, 5, Calculater(nullptr, &forbid, {}));
    // With the block gone the cost is 2 again, against 1 energy.
    EXPECT_TRUE(sc().isCardCanPutOnDestFloor(knight, floorAt(0, 0)).IsPutEnergyEnough == false);
}

TEST_F(RulesTest, MoveRefusalsAndCosts) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& rock = place("Rock", 1, 0);
    place("Slime", 0, 1);
    NotFloor& wall = place("Knight", 2, 2);
    wall.isMoveable = false;

    // The Rock refuses until its count is raised to 1 below, while the Slime, an enemy, can be
    // entered without such a change.
    EXPECT_EQ(sc().isNotFloorCanMoveOnFloor(knight, floorAt(1, 0)).Message(), "不能移动到此棋子上");
    rock.setReceivePutSupporterCount(1);
    EXPECT_TRUE(sc().isNotFloorCanMoveOnFloor(knight, floorAt(1, 0)).IsSuccess());
    EXPECT_TRUE(sc().isNotFloorCanMoveOnFloor(knight, floorAt(0, 1)).IsSuccess());  // onto an enemy
    EXPECT_EQ(sc().isNotFloorCanMoveOnFloor(knight, floorAt(2, 2)).Message(), "不能移动到此棋子上");

    MoveSuccessInfo far = sc().isNotFloorCanMoveOnFloor(knight, floorAt(2, 1));
    // The cost adds the column and row distances: from (0, 0) to (2, 1) that is 2 + 1 = 3.
    EXPECT_EQ(far.MoveEnergyCost, 3);
    EXPECT_TRUE(far.IsSuccess());
    sc().setMoveEnergy(2);
    // The answer was obtained before the energy dropped, yet it now reports a shortage: its
    // message follows the present move energy, not that of the moment of the query.
    EXPECT_EQ(far.Message(), "移动力不够");
    // From here the refusals pile up. The energy is still short, but the floor's refusal is
    // reported first, and the unit's own immobility then outranks both.
    floorAt(2, 1).setReceivePutSupporterCount(0);
    EXPECT_EQ(sc().isNotFloorCanMoveOnFloor(knight, floorAt(2, 1)).Message(), "不能移动到此地板上");
    knight.isMoveable = false;
    EXPECT_EQ(sc().isNotFloorCanMoveOnFloor(knight, floorAt(2, 1)).Message(), "不能移动此单位");

    // With a fly count of 1 the move that cost 3 costs 1, and staying on the same floor costs 0.
    // The cost query does not mind that the knight is immovable.
    knight.letFlyCount = 1;
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(2, 1)), 1);
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(0, 0)), 0);
}

TEST_F(RulesTest, CalculatorsRunByAscendingOrderAndSeeEachOthersChanges) {
    NotFloor& knight = place("Knight", 0, 0);
    std::vector<std::string> calls;
    // Registered first but with the higher order, so the result depends on sorting by order and
    // not on the order of registration.
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 10,
                       calculater<CalculateMoveEnergyCostData>("ten", [&](CalculateMoveEnergyCostData& d) {
                           calls.push_back("10 saw " + std::to_string(d.Cost));
                           d.Cost *= 10;
                       }));
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, -10,
                       calculater<CalculateMoveEnergyCostData>("minus", [&](CalculateMoveEnergyCostData& d) {
                           calls.push_back("-10 saw " + std::to_string(d.Cost));
                           d.Cost += 1;
                       }));
    // The base cost 1 becomes 1 + 1 = 2 and then 2 x 10 = 20; the other way round it would be 1 x
    // 10 + 1 = 11.
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(1, 0)), 20);
    EXPECT_EQ(calls, (std::vector<std::string>{"-10 saw 1", "10 saw 2"}));
    // A callback bound to a destroyed behaviour is skipped.
    NotFloor& gone = place("Slime", 2, 2);
    static const char id = 0;
    int goneCalls = 0;
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0,
                       Calculater(&gone, &id, [&](EventData&) { ++goneCalls; }));
    // The callback is left registered on purpose: the end of its owner alone has to silence it.
    gone.destroyGameObject();
    sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(1, 0));
    EXPECT_EQ(goneCalls, 0);
}

TEST_F(RulesTest, ABoundCalculatorRunsUntilItIsRemovedOrItsOwnerGoes) {
    NotFloor& knight = place("Knight", 0, 0);
    Discount& discount = makeObject("Relic").addBehaviour<Discount>();
    Calculater bound = Calculater::bind<&Discount::onCost>(discount);
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0, bound);
    // Two cells cost 2, less the discount of 1.
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(2, 0)), 1);
    // A second bind of the same method and object equals the first, so removing needs no kept copy
    // of the registered one.
    sc().removeCalculater(EventEnums::CalculateMoveEnergyCost, 0,
                          Calculater::bind<&Discount::onCost>(discount));
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(2, 0)), 2);
    // Added again to try the other way out: this time nothing removes it, and destroying the owner
    // brings the cost back to 2.
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0, bound);
    Engine::get().destroyImmediate(discount.gameObject());
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(2, 0)), 2);
}

TEST_F(RulesTest, AScopedCalculatorAnswersOnlyForItsSubject) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 1);
    NotFloor& other = place("Slime", 2, 2);
    struct Case {
        const char* name;
        EventSubject subject;
        // Instance id compared with the piece the subject picks from the move; 0 matches no piece.
        std::uint64_t owner;
        NotFloor* mover;
        Vec2i to;
        // Whether the scope should let the calculator run, which is also the expected forecast of
        // mayCalculatersAnswerMove.
        bool asked;
    };
    // In the last row a move has no piece to offer for the PutCard subject. Such a scope does not
    // filter, so the calculator is asked although the mover is not its owner.
    const std::vector<Case> cases = {
        {"the mover is the owner", EventSubject::MovingPiece, knight.instanceId(), &knight, {2, 0}, true},
        {"another mover", EventSubject::MovingPiece, knight.instanceId(), &other, {2, 0}, false},
        {"the owner stands on the destination", EventSubject::MoveDestOccupant, slime.instanceId(), &knight,
         {1, 1}, true},
        {"an empty destination", EventSubject::MoveDestOccupant, slime.instanceId(), &knight, {2, 0}, false},
        {"no owner", EventSubject::MovingPiece, 0, &knight, {2, 0}, false},
        {"a subject move records lack", EventSubject::PutCard, knight.instanceId(), &other, {2, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Discount& discount = makeObject("Relic").addBehaviour<Discount>();
        // The scope callback captures nothing and reads this static, whose value each row
        // replaces.
        static CalculaterScope scope;
        scope = {c.subject, c.owner};
        sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0,
                           Calculater::bind<&Discount::onCost>(discount).withScope(
                               [](const Behaviour&) { return scope; }));
        Floor* from = sc().getFloor(c.mover->gridPosition);
        sc().moveEnergyCostWhenMove(*c.mover, from, floorAt(c.to.x, c.to.y));
        EXPECT_EQ(discount.calls, c.asked ? 1 : 0);
        // The forecast must agree with the real query without running the callback: the count
        // checked at the end has risen by one only, from the query under askEveryone.
        EXPECT_EQ(sc().mayCalculatersAnswerMove(*c.mover, floorAt(c.to.x, c.to.y)), c.asked);
        // Asking everyone (the tests' full check) reaches it whatever the subject.
        Calculater::askEveryone = true;
        sc().moveEnergyCostWhenMove(*c.mover, from, floorAt(c.to.x, c.to.y));
        // The switch is static, so it is put back at once; otherwise the next row's first query
        // would ignore its scope.
        Calculater::askEveryone = false;
        EXPECT_EQ(discount.calls, c.asked ? 2 : 1);
        // This row's calculator is never removed, so destroying its owner is what keeps it out of
        // the following rows.
        Engine::get().destroyImmediate(discount.gameObject());
    }
}

TEST_F(RulesTest, ANotifyWalksTheCalculatorsAsTheyWereWhenItBegan) {
    NotFloor& knight = place("Knight", 0, 0);
    static const char first = 0, second = 0, added = 0;
    std::vector<std::string> calls;
    const Calculater secondCall(nullptr, &second, [&](EventData&) { calls.push_back("second"); });
    const Calculater addedCall(nullptr, &added, [&](EventData&) { calls.push_back("added"); });
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0, Calculater(nullptr, &first, [&](EventData&) {
                           calls.push_back("first");
                           // Both changes happen in the middle of a walk: a callback still waiting
                           // for its turn is removed, and a new one is added at the same order.
                           sc().removeCalculater(EventEnums::CalculateMoveEnergyCost, 0, secondCall);
                           sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0, addedCall);
                       }));
    sc().addCalculater(EventEnums::CalculateMoveEnergyCost, 0, secondCall);
    sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(1, 0));
    // The running walk still calls the removed callback and does not reach the added one; both
    // changes show from the next walk on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // Without this the next walk would run the first callback again, and it would repeat its
    // removal and addition.
    sc().removeCalculater(EventEnums::CalculateMoveEnergyCost, 0, Calculater(nullptr, &first, {}));
    sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(1, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(RulesTest, PutEnergyChangesAnnounceAndTheLastOneEndsTheTurn) {
    int nextTurns = 0;
    // Counts the turn changes instead of running them, so the energy stays as the test left it.
    BattleHooks::letNextTurn = [&](SceneController&) -> Task {
        ++nextTurns;
        return Task{};
    };
    std::vector<int> changes;
    record(EventEnums::PutEnergyChange,
           [&](EventData& d) { changes.push_back(static_cast<GlobalValueChange&>(d).ChangeHowMany); });
    // Adding 0 is no change: nothing is announced and the turn does not end, even though the
    // energy already stands at 0.
    sc().setPutEnergy(0);
    sc().startTask(sc().addPutEnergy(0));
    settle();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(nextTurns, 0);
    sc().setPutEnergy(2);
    // 2 - 1 leaves 1, so the change is announced but the turn goes on.
    sc().startTask(sc().addPutEnergy(-1));
    settle();
    EXPECT_EQ(nextTurns, 0);
    // 1 - 3 gives -2, which is kept and not raised to 0. The full -3 is announced, and the turn
    // ends once.
    sc().startTask(sc().addPutEnergy(-3));
    settle();
    EXPECT_EQ(sc().PutEnergy(), -2);
    // Setting the energy to 2 left no entry here: setPutEnergy is silent, addPutEnergy announces.
    EXPECT_EQ(changes, (std::vector<int>{-1, -3}));
    EXPECT_EQ(nextTurns, 1);
}

TEST_F(RulesTest, EnergyValuesAndTheirDisplay) {
    // Move energy stops at 0, unlike put energy, which may go below it.
    sc().setMoveEnergy(-4);
    EXPECT_EQ(sc().MoveEnergy(), 0);
    // The give-up label: what giving up pays, the copper value times the energy the next turn
    // restores (the maximum), whatever is left now.
    sc().setMaxPutEnergy(3);
    sc().setPutEnergyCopperValue(5);
    sc().setPutEnergy(1);
    EXPECT_EQ(MainSceneUI::Single()->PutEnergyText()->text, "1");
    // 3 x 5 = 15; counting the 1 energy left would show +5.
    EXPECT_EQ(MainSceneUI::Single()->NextTurnButton_CopperCoinText()->text, "+15");
    sc().setPutEnergyCopperValue(0);
    EXPECT_EQ(MainSceneUI::Single()->NextTurnButton_CopperCoinText()->text, "+0");
    // 3 - 5 = -2 is held at the lowest maximum, 1. Adding 2 then gives 3, so the earlier overshoot
    // is not remembered, and recovering fills the energy up to that 3.
    sc().addMaxPutEnergy(-5);
    EXPECT_EQ(sc().MaxPutEnergy(), 1);
    sc().addMaxPutEnergy(2);
    sc().recovePutEnergy();
    EXPECT_EQ(sc().PutEnergy(), 3);
}

TEST_F(RulesTest, GivingUpTheTurnPaysTheNextTurnsPutEnergyInCopper) {
    // Takes the place of the turn change with the one step this test needs, the refill.
    BattleHooks::letNextTurn = [](SceneController& s) -> Task {
        s.recovePutEnergy();
        return Task{};
    };
    // One energy left against the 2 that the refill restores keeps the two possible bases of the
    // pay apart.
    sc().setPutEnergy(1);
    bc().setCopperCoin(10);
    bc().cleanPutEnergy();
    settle();
    EXPECT_EQ(sc().PutEnergy(), 2);
    // The pay of 10 is added to the 10 coins already held.
    EXPECT_EQ(bc().CopperCoin(), 20);
    EXPECT_EQ(MainSceneUI::Single()->CopperCoinText()->text, "20");
}

}  // namespace
}  // namespace cg::test
