// The built-in abilities of single pieces, through the real notifier and frame loop: the one-time
// shield with its hat, the piece dropped where its owner died or left, food shared with the
// followers around, the kinds that react with nothing, and the content check of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "battle/events/enter_battle_field_event.h"
#include "battle/events/touch_event.h"
#include "battle/hand/cards_panel.h"
#include "catalogue/attack/attack.h"
#include "catalogue/builtins/board/cannon.h"
#include "catalogue/builtins/combat/damage_defencer.h"
#include "catalogue/builtins/inert/collect_energy.h"
#include "catalogue/builtins/inert/move_same_column_enermy_if_it_be_attacked.h"
#include "catalogue/builtins/inert/wind_ability.h"
#include "catalogue/builtins/pieces/on_touch_food_share_food.h"
#include "catalogue/builtins/states/sleep.h"
#include "catalogue_scene.h"
#include "core/resource_loader.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/content_validation.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// Drives single-piece abilities through real game tasks and checks the power, events and saved
// state they leave behind. Tests place pieces on the small stage, grant abilities from prefabs and
// run a frame before triggering anything. Actions are coroutines: strike(), kill() and the tests
// themselves hand them to the GameController, and settle() runs them out before the results are
// read. Restore tests take an archive, destroy the piece, run a frame and build a new piece from
// that archive on the same cell.
class BuiltinPiecesTest : public CatalogueSceneTest {
  protected:
    BuiltinPiecesTest() { startBattle("Stage_Hand"); }  // 5 x 2, with a hand
    // One hit of the attacker's Attack on the goal, to its end.
    void strike(NotFloor& attacker, NotFloor& goal) {
        // The attacker must already hold an Attack, from its prefab or from grant(), because the
        // coroutine is taken from that ability.
        GameController::GC()->startTask(abilityOf<Attack>(attacker).attack(attacker, goal), "strike");
        settle();
    }
    void kill(NotFloor& piece) {
        // Adding the negative of the current power brings it to exactly 0, e.g. 3 + (-3). Going
        // through addPower makes this a death in play that abilities can react to, which a plain
        // destroyGameObject() would not show.
        GameController::GC()->startTask(piece.addPower(nullptr, -piece.Power(), false), "kill");
        settle();
    }
    static float hatAlpha(DamageDefencer& shield) { return shield.hatAppearance->color.a; }
};

TEST_F(BuiltinPiecesTest, TheShieldStopsTheFirstStrikeAndComesBackFromTheStageDeck) {
    NotFloor& shieldbearer = place("Shieldbearer", 1, 0);  // power 3, goes back to the stage deck
    NotFloor& raider = place("Raider", 1, 1);              // power 4, attacks down
    DamageDefencer& shield = abilityOf<DamageDefencer>(shieldbearer);
    frames(1);
    EXPECT_EQ(hatAlpha(shield), 1);

    // Power 4 against 3 would be enough to remove the piece, so a power still at 3 shows that the
    // whole hit was cancelled, not just reduced.
    strike(raider, shieldbearer);
    EXPECT_EQ(shieldbearer.Power(), 3);
    EXPECT_TRUE(shield.isUsed);
    EXPECT_EQ(hatAlpha(shield), 0);

    // The shield is spent now, so the 4 damage lands on power 3. The piece returns to the deck
    // instead of being destroyed, which is why the same references can still be read below, with
    // the shield ready again.
    strike(raider, shieldbearer);
    EXPECT_FALSE(shieldbearer.IsInBattleField()) << "the full damage sent it back to the stage deck";
    EXPECT_FALSE(shield.isUsed);
    EXPECT_EQ(hatAlpha(shield), 1);
}

TEST_F(BuiltinPiecesTest, TheShieldOfAnAttackerCancelsTheStrikeBack) {
    NotFloor& shieldbearer = place("Shieldbearer", 1, 0);
    // The ogre stands one row higher, so the granted attack has to aim up to reach it.
    grant(shieldbearer, "Attack_Up");
    NotFloor& ogre = place("Ogre", 1, 1);  // power 5, strikes back
    frames(1);
    // The strike takes 3 from the ogre's 5, leaving 2. The used shield proves that the ogre did
    // strike back and was stopped; an unchanged power of 3 alone would also fit a strike back that
    // never came.
    strike(shieldbearer, ogre);
    EXPECT_EQ(ogre.Power(), 2);
    EXPECT_EQ(shieldbearer.Power(), 3);
    EXPECT_TRUE(abilityOf<DamageDefencer>(shieldbearer).isUsed);
}

TEST_F(BuiltinPiecesTest, ARestoredUsedShieldShowsNoHat) {
    NotFloor& shieldbearer = place("Shieldbearer", 1, 0);
    frames(1);
    // Set by hand, without a hit, so the hidden hat after the restore must follow from the saved
    // flag.
    abilityOf<DamageDefencer>(shieldbearer).isUsed = true;
    Archive saved = shieldbearer.getArchive();
    shieldbearer.destroyGameObject();
    frames(1);
    auto& restored = static_cast<NotFloor&>(sc().generateAndInitialize(1, 0, "Shieldbearer", saved));
    frames(1);
    DamageDefencer& shield = abilityOf<DamageDefencer>(restored);
    EXPECT_TRUE(shield.isUsed);
    EXPECT_EQ(hatAlpha(shield), 0);
}

// Expected power and use times differ per ability prefab: DropRock gives a rock with 5 and 2,
// DropRock_ResetPower one with 7 and 1. The Squire case covers an owner that leaves without dying.
TEST_F(BuiltinPiecesTest, APieceIsDroppedWhereTheOwnerDiedOrLeft) {
    struct Case {
        const char* owner;  // Squire goes back to the stage deck instead of dying
        const char* ability;
        int power;
        int useTimes;
    };
    const std::vector<Case> cases = {
        {"Knight", "DropRock", 5, 2},  // keeps the template's power
        {"Knight", "DropRock_ResetPower", 7, 1},
        {"Squire", "DropRock", 5, 2},
    };
    std::vector<GridObject*> entered;
    record(EventEnums::OnEnterBattleField,
           [&](EventData& d) { entered.push_back(static_cast<EnterBattleFieldEvent&>(d).Who.get()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " " + c.ability);
        // Cleared before the owner is placed, so the single expected entry also rules out an enter
        // event for the owner.
        entered.clear();
        NotFloor& owner = place(c.owner, 3, 1);
        grant(owner, c.ability);
        frames(1);
        kill(owner);
        NotFloor* rock = sc().getNotFloor(3, 1);
        // The lines below dereference the rock, so a missing one has to end the test here,
        // skipping the remaining cases.
        ASSERT_NE(rock, nullptr);
        EXPECT_EQ(rock->PrefabName(), "Rock");
        EXPECT_EQ(rock->Power(), c.power);
        EXPECT_EQ(rock->UseTimes(), c.useTimes);
        EXPECT_EQ(entered, (std::vector<GridObject*>{rock}));
        // The next case places its owner on the same cell, which must be empty by then.
        rock->destroyGameObject();
        frames(1);
    }
}

TEST_F(BuiltinPiecesTest, NothingIsDroppedOntoAPieceThatTookTheCellMeanwhile) {
    NotFloor& owner = place("Knight", 3, 1);
    grant(owner, "DropRock");
    frames(1);
    // Takes the owner off its cell while the object lives on, so the mage can stand there before
    // the owner dies.
    owner.logicLeaveGrid();
    NotFloor& mage = place("Mage", 3, 1);
    // Drops earlier messages, so the one warning counted below comes from the refused drop.
    logs.clear();
    kill(owner);
    EXPECT_EQ(sc().getNotFloor(3, 1), &mage);
    EXPECT_EQ(logs.messages(log::Level::Warning).size(), 1u);
}

TEST_F(BuiltinPiecesTest, FoodPutOnIsSharedWithTheFollowersAround) {
    buildSlots();
    NotFloor& apple = place("Apple", 2, 0);  // takes a put through ClickToPutSameXCard
    place("Knight", 1, 0);
    place("Knight", 3, 0);
    place("Mage", 2, 1);
    place("Slime", 1, 1);  // not a follower
    // Slot 2 matches the apple's column x = 2, since the click puts the card of that column.
    NotFloor& feeder = hand().createNotFloorToCardGrid(
        *ResourceLoader::getPrefabNoWarning("Feeder")->component<NotFloor>(), 2);
    frames(1);
    std::vector<std::string> touches;
    // Touches are recorded as text and the copies are checked inside the callback, because the
    // copies of the food are gone once the sharing has finished.
    record(EventEnums::TouchEvent, [&](EventData& d) {
        auto& touch = static_cast<TouchEvent&>(d);
        NotFloor* first = touch.Toucher1.get();
        touches.push_back(first->PrefabName() + ">" + touch.Toucher2->PrefabName() + " " +
                          std::string(enumName(touch.TouchType)));
        if (first != &feeder) {
            EXPECT_EQ(first->gameObject().parent(), &feeder.gameObject()) << "a copy kept under the sharer";
            EXPECT_EQ(first->Position(), touch.Toucher2->Position()) << "it flew to its eater";
        }
    });
    GameController::GC()->startTask(apple.ClickCoroutine(), "click");
    settle();

    // One put plus three followers, the two knights and the mage, makes 4; the slime adds none.
    // The assert also guards the index and the iterator range below.
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0], "Feeder>Apple PutTouch");
    // The put must come first, but the order among the eaters is not part of the contract, so the
    // rest is sorted before comparing.
    std::vector<std::string> shared(touches.begin() + 1, touches.end());
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared,
              (std::vector<std::string>{"Apple>Knight Other", "Apple>Knight Other", "Apple>Mage Other"}));
    for (GameObject* child : feeder.gameObject().children())
        EXPECT_EQ(child->getBehaviour<NotFloor>(), nullptr) << "no copy of the food is left";
    EXPECT_FALSE(apple.IsThisDestroyed());
    EXPECT_EQ(abilityOf<OnTouchFoodShareFood>(feeder).food.get(), nullptr);

    // Moved onto food (not put), it shares nothing: the ability only shares put touches.
    touches.clear();
    NotFloor& other = place("Apple", 4, 1);
    frames(1);
    // The recorder is still active, so a shared copy would appear as an extra entry after the move
    // touch.
    GameController::GC()->startTask(sc().ManualExchangeNotFloors(&feeder, &floorAt(4, 1)), "drag");
    settle();
    EXPECT_EQ(touches, (std::vector<std::string>{"Feeder>Apple MoveTouch"}));
    EXPECT_FALSE(other.IsThisDestroyed());
}

TEST_F(BuiltinPiecesTest, TheInertKindsListenWhereTheyShouldAndChangeNothing) {
    NotFloor& knight = place("Knight", 1, 1);
    auto& collect = grant<CollectEnergy>(knight, "CollectEnergy");
    auto& column = grant<MoveSameColumnEnermyIfItBeAttacked>(knight, "MoveSameColumnEnermyIfItBeAttacked");
    auto& wind = grant<WindAbility>(knight, "WindAbility");
    frames(1);
    CoroutineNotifier& notifier = bc().GlobalGameEventsNotifier();
    // A null list means nobody listens at that key and order. Only the given order is searched, so
    // a listener registered under another order counts as absent.
    auto listensAt = [&](EventEnums key, int order, Behaviour& who) {
        const std::vector<EventListener>* list = notifier.getEventListeners(key, order);
        return list && std::any_of(list->begin(), list->end(), [&](auto& l) { return l.target() == &who; });
    };
    EXPECT_TRUE(listensAt(EventEnums::TurnEndEvent, 0, collect));
    EXPECT_TRUE(listensAt(EventEnums::OnAttack, 0, column));
    EXPECT_FALSE(listensAt(EventEnums::TurnEndEvent, 0, wind));
    EXPECT_EQ(collect.addHowManyEnergy, 2);
    const int put = sc().PutEnergy();
    const int move = sc().MoveEnergy();
    // The checks run inside the turn end event, after the abilities have reacted, so they compare
    // against the values read just before it.
    endTurn([&] {
        EXPECT_EQ(sc().PutEnergy(), put);
        EXPECT_EQ(sc().MoveEnergy(), move);
        EXPECT_EQ(knight.Power(), 3);
    });
}

// Each kind saves its own value fields under their names; a restored piece takes them back.
TEST_F(BuiltinPiecesTest, EachKindSavesItsOwnValuesAndARestoredPieceTakesThemBack) {
    struct Case {
        const char* ability;
        std::vector<const char*> keys;
    };
    const std::vector<Case> cases = {
        {"Cannon_Step3", {"step"}},
        {"CollectEnergy", {"addHowManyEnergy"}},
        {"DamageDefencer", {"isUsed"}},
        {"DropRock", {"notFloorUseTimes", "isResetPower", "notFloorPower"}},
        {"GiveDragPut", {"isGivingDragPut"}},
        {"ShareFood", {"isOnlyPutTouch"}},
        {"Sleep_2", {"sleepTurns"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        NotFloor& knight = place("Knight", 4, 1);
        Ability& ability = grant(knight, c.ability);
        frames(1);
        Archive saved = ability.getArchive();
        // Only the presence of the key is checked here; the restore further down covers values.
        for (const char* key : c.keys) EXPECT_NE(saved.find(key), nullptr) << key;
        knight.destroyGameObject();
        frames(1);
    }

    NotFloor& knight = place("Knight", 4, 1);
    // Sleep_2 starts with 2 turns, so reading 1 after the restore shows that the value came from
    // the archive and not from the prefab.
    grant<Sleep>(knight, "Sleep_2").sleepTurns = 1;
    auto& cannonTower = place("CannonTower", 0, 1);
    frames(1);
    Archive savedKnight = knight.getArchive();
    Archive savedTower = cannonTower.getArchive();
    knight.destroyGameObject();
    cannonTower.destroyGameObject();
    frames(1);
    auto& sleeper = static_cast<NotFloor&>(sc().generateAndInitialize(4, 1, "Knight", savedKnight));
    auto& tower = static_cast<NotFloor&>(sc().generateAndInitialize(0, 1, "CannonTower", savedTower));
    frames(1);
    EXPECT_EQ(abilityOf<Sleep>(sleeper).SleepTurns(), 1);
    EXPECT_TRUE(sleeper.isSleep);
    Cannon& cannon = abilityOf<Cannon>(tower);
    EXPECT_EQ(cannon.step, 3);
    // The filter is a reference to an asset, so it must be found again on restore; the assert
    // protects the dereference that follows.
    ASSERT_NE(cannon.toucherWhenMoveFilter, nullptr);
    EXPECT_EQ(cannon.toucherWhenMoveFilter->assetName(), "Builtin_EnemyFilter");
}

TEST_F(BuiltinPiecesTest, ContentNamingEveryKindValidatesAndMistakesAreReported) {
    std::ostringstream clean;
    EXPECT_EQ(validateContent(classes, {fixtureDir("battle"), fixtureDir("catalogue")}, clean), 0)
        << clean.str();

    TempDir broken;
    // Each of the three files holds one different mistake: text in a number field, a misspelt
    // field name (sleepTurn for sleepTurns) and a reference to a prefab that does not exist.
    writeFile(broken / "Prefabs/A/Cannon_Bad.json",
              R"({"components": [{"class": "Cannon", "step": "far"}]})");
    writeFile(broken / "Prefabs/A/Sleep_Bad.json", R"({"components": [{"class": "Sleep", "sleepTurn": 2}]})");
    writeFile(broken / "Prefabs/A/Drop_Bad.json",
              R"({"components": [{"class": "DropNotFloorOnDead", "dropWhat": {"prefab": "Nowhere"}}]})");
    std::ostringstream out;
    // The result is a status, not a count: it is 1 although three problems are reported.
    EXPECT_EQ(validateContent(classes, {broken.path()}, out), 1);
    EXPECT_NE(out.str().find("3 problems in 3 files"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace cg::test
