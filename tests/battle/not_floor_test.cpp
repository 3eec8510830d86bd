/*
 * Places pieces on a battle grid and checks how they fall, lose power, leave the board, level up,
 * save and announce what happens to them. A test that checks events calls record() before the
 * action, because the shared events list holds only what is raised afterwards, in the order
 * raised. Actions that are coroutines are started as tasks on the piece itself, and settle() then
 * lets them run out before the end state is compared. Pieces that may be destroyed on the way are
 * watched through a Weak reference, which turns empty once they are gone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/deck/stage_deck_panel.h"
#include "battle/display/camp_mark.h"
#include "battle/display/flotage.h"
#include "battle/events/data_change_event.h"
#include "battle/events/dead_event.h"
#include "battle/hand/cards_panel.h"
#include "battle/level_variant_cache.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "platform/sprite_renderer.h"

namespace cg::test {
namespace {

class NotFloorTest : public BattleSceneTest {
  protected:
    // GoogleTest builds a new fixture object for each test, so every test here begins with its own
    // freshly started stage and no pieces left over from another.
    NotFloorTest() { startBattle("Stage_Empty"); }
    // The floating texts copied from a piece's power flotage (its siblings of that name).
    std::vector<std::string> floatingTexts(NotFloor& piece) {
        std::vector<std::string> out;
        // Texts come out in child order. Inactive children of that name are skipped, so a hidden
        // flotage does not count as a shown text.
        for (GameObject* child : piece.gameObject().children())
            if (child->name() == "PowerFlotage" && child->activeSelf())
                out.push_back(child->getBehaviour<UiText>()->text);
        return out;
    }
};

// Checks that blocking is passed up a column: a piece is stopped by what lies directly below it,
// or by a friend below that is itself stopped.
TEST_F(NotFloorTest, NatureDownBlocking) {
    // Knights do not block friends. Column 0: three Player pieces over an empty cell; column 1: the same over
    // an enemy wall that cannot fall; column 2: the same over an enemy that can fall.
    for (int x = 0; x < 3; ++x)
        for (int y = 1; y <= 3; ++y) place("Knight", x, y);
    NotFloor& wall = place("Wall", 1, 0);
    place("Slime", 2, 0);
    // In column 1 only y = 1 touches the wall. The pieces at y = 2 and y = 3 stand on a friend
    // that does not block friends, so they are blocked only because that friend cannot fall.
    for (int y = 1; y <= 3; ++y) {
        EXPECT_FALSE(sc().getNotFloor(0, y)->IsDownBlocking()) << y;
        EXPECT_TRUE(sc().getNotFloor(1, y)->IsDownBlocking()) << y;
        EXPECT_FALSE(sc().getNotFloor(1, y)->CanNatureDown()) << y;
        EXPECT_FALSE(sc().getNotFloor(2, y)->IsDownBlocking()) << y;
    }
    // A wall that does not block opponents is looked through: the cell below it is row 0's end.
    wall.isBlockEnemy = false;
    EXPECT_FALSE(sc().getNotFloor(1, 1)->IsDownBlocking());
}

TEST_F(NotFloorTest, NatureDownLooksThroughNeutralPiecesAndNeverBlocksThem) {
    NotFloor& knight = place("Knight", 0, 2);
    NotFloor& rock = place("Rock", 0, 1);
    EXPECT_FALSE(knight.IsDownBlocking());
    place("Knight", 1, 0);
    NotFloor& lonely = place("Rock", 1, 1);
    EXPECT_FALSE(lonely.IsDownBlocking());
    // A friend that blocks friends stops the one above; one that does not, and can fall, does not.
    NotFloor& below = place("Knight", 2, 0);
    NotFloor& above = place("Knight", 2, 1);
    EXPECT_FALSE(above.IsDownBlocking());
    // Only this flag changes between the two checks, so the friend below now blocks by itself
    // although it was passable a moment ago.
    below.isBlockFriend = true;
    EXPECT_TRUE(above.IsDownBlocking());
    // The piece's own flags.
    for (auto flag : {&NotFloor::isBanNatureDown, &NotFloor::isFreeze}) {
        // Either flag alone forbids the fall. Each is cleared again before the next is tried, so
        // that one cannot hide a failure of the other.
        knight.*flag = true;
        EXPECT_FALSE(knight.CanNatureDown());
        knight.*flag = false;
    }
    // Both flags are off again here, so it is the missing energy alone that keeps the knight from
    // falling.
    knight.selfEnergyThisTurn = 0;
    EXPECT_FALSE(knight.CanNatureDown());
    (void)rock;
}

// Follows one lethal hit from the number on the piece to the freed cell. The power changes first,
// then the change is announced, then the death, and at the end the object is gone.
TEST_F(NotFloorTest, APowerChangeToZeroKillsThePieceAndShowsTheChange) {
    NotFloor& knight = place("Knight", 1, 1);
    ASSERT_EQ(knight.Power(), 3);
    std::vector<int> seenFresh;
    record(EventEnums::DC_Power,
           [&](EventData& d) { seenFresh.push_back(static_cast<DataChangeEvent&>(d).FreshValue); });
    bool deadNamedThePiece = false;
    record(EventEnums::OnDead,
           [&](EventData& d) { deadNamedThePiece = static_cast<DeadEvent&>(d).WhoDead.get() == &knight; });
    // The knight is destroyed during settle(), so afterwards it is looked at only through this
    // reference and never through knight.
    Weak<NotFloor> ref = &knight;
    TaskHandle hit = knight.startTask(knight.addPower(nullptr, -5, true));
    // Read before settle(): the new power, its text and the floating text are already in place
    // when startTask returns, while the events and the death may still be under way.
    EXPECT_EQ(knight.Power(), 0);
    EXPECT_EQ(knight.PowerText()->text, "0");
    // The floating text shows the whole change of -5, although the power could drop only by 3
    // before stopping at 0.
    EXPECT_EQ(floatingTexts(knight), (std::vector<std::string>{"-5"}));
    settle();
    EXPECT_TRUE(hit.done());
    // The event carries the value before it is held at 0: 3 - 5 = -2. A listener can therefore
    // tell how far the hit went past zero.
    EXPECT_EQ(seenFresh, (std::vector<int>{-2}));
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::DC_Power, EventEnums::OnDead}));
    EXPECT_TRUE(deadNamedThePiece);
    EXPECT_FALSE(ref);
    EXPECT_EQ(sc().getNotFloor(1, 1), nullptr);
    // The floor under the dead piece takes input again, so its collider has to be back on once the
    // cell is empty.
    EXPECT_TRUE(floorAt(1, 1).FloorCollider()->enabled());
}

// Having a power of 0 does not kill by itself; death follows from a change made through addPower.
// A change of 0 raises no event and so leads to no death either.
TEST_F(NotFloorTest, NoDeathWithoutAChangeOrAboveZero) {
    NotFloor& knight = place("Knight", 1, 1);
    knight.setPower(0);
    record(EventEnums::DC_Power);
    record(EventEnums::OnDead);
    knight.startTask(knight.addPower(nullptr, 0, true));
    settle();
    EXPECT_FALSE(knight.IsThisDestroyed());
    EXPECT_TRUE(events.empty());
    // Set while DC_Power is being recorded, yet the list below holds one event only, the one from
    // the +2. Setting the power directly is thus silent, unlike addPower.
    knight.setPower(3);
    knight.startTask(knight.addPower(nullptr, 2, true));
    settle();
    EXPECT_EQ(knight.Power(), 5);
    EXPECT_EQ(floatingTexts(knight), (std::vector<std::string>{"+2"}));
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::DC_Power}));
}

TEST_F(NotFloorTest, PowersStopAtTheEndOfIntInsteadOfOverflowing) {
    NotFloor& knight = place("Knight", 1, 1);
    constexpr int top = std::numeric_limits<int>::max();
    // One below the limit, so adding top would wrap to a negative number if the sum were made in a
    // plain int, and the piece would look dead.
    knight.setPower(top - 1);
    knight.startTask(knight.addPower(nullptr, top, true));
    // Two additions in a row: the first starts from the small template value, the second from a
    // value that already stands at the limit. Both have to stop there.
    knight.startTask(knight.addRecoverPower(nullptr, top));
    knight.startTask(knight.addRecoverPower(nullptr, top));
    settle();
    EXPECT_EQ(knight.Power(), top);
    EXPECT_EQ(knight.RecoverPower(), top);
}

TEST_F(NotFloorTest, PowerChangeCalculatorsDecideTheAppliedValue) {
    NotFloor& knight = place("Knight", 1, 1);
    static const char id = 0;
    sc().addCalculater(EventEnums::CalculatePowerChange, 0, Calculater(nullptr, &id, [](EventData& d) {
                           auto& change = static_cast<DataChangeEvent&>(d);
                           // Doubles the change and keeps its start. With a power of 3 and a
                           // change of -1 the event arrives with 3 and 2, so the result is 3 + 2 *
                           // (2 - 3) = 1.
                           change.FreshValue = change.OriValue + 2 * (change.FreshValue - change.OriValue);
                       }));
    knight.startTask(knight.addPower(nullptr, -1, true));
    settle();
    EXPECT_EQ(knight.Power(), 1);
    // The floating text follows the calculator's result and not the -1 that was asked for.
    EXPECT_EQ(floatingTexts(knight), (std::vector<std::string>{"-2"}));
}

// With a hand and a stage deck button (the hand's battle).
class BackToStageDeckTest : public BattleSceneTest {
  protected:
    BackToStageDeckTest() { startBattle("Stage_Hand"); }
};

TEST_F(BackToStageDeckTest, APlayerPieceThatGoesBackToTheStageDeckFreesItsCellFirstAndDoesNotDie) {
    // The button has to exist before the squire goes back, because its panel is what shakes when
    // the piece returns.
    GameObject& button = makeObject("StageDeckButton");
    button.setPosition({5, -2, 0});
    StageDeckPanel& stageDeck = button.addBehaviour<StageDeckPanel>();
    CardsPanel& hand = *CardsPanel::Single();
    NotFloor& squire = place("Squire", 2, 1);
    // Starts as false, so the check below also fails if the event is never raised.
    bool cellFreeWhenAnnounced = false;
    record(EventEnums::OnBackToStageDeck,
           [&](EventData&) { cellFreeWhenAnnounced = sc().getNotFloor(2, 1) == nullptr; });
    // Recorded to prove its absence: the list compared below would contain OnDead if the piece had
    // died as well as gone back.
    record(EventEnums::OnDead);
    squire.startTask(squire.addPower(nullptr, -2, false));
    settle();
    EXPECT_FALSE(squire.IsThisDestroyed());
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::OnBackToStageDeck}));
    EXPECT_TRUE(cellFreeWhenAnnounced);
    // The same object lives on in the discard pile, at its origin and with a location of the
    // matching type, so references to the piece stay valid.
    EXPECT_EQ(squire.gameObject().parent(), &hand.DiscardedCardsTrans());
    EXPECT_EQ(squire.LocalPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(dynamic_cast<NotFloorInDiscarded*>(squire.location()));
    EXPECT_EQ(stageDeck.ShakeCount(), 1);
}

// The empty stage offers no pile to move into, so the piece is destroyed instead, and its cell is
// still cleared.
TEST_F(NotFloorTest, GoingBackWithoutADiscardPileRemovesThePiece) {
    NotFloor& squire = place("Squire", 2, 1);
    Weak<NotFloor> ref = &squire;
    squire.startTask(squire.backToStageDeck());
    settle();
    EXPECT_FALSE(ref);
    EXPECT_EQ(sc().getNotFloor(2, 1), nullptr);
}

TEST_F(NotFloorTest, DisplayedValues) {
    NotFloor& mage = place("Mage", 0, 0);
    // The first text is read after a frame. The setters further down refresh their texts at once,
    // so no frame is needed between setting and reading there.
    frames(1);
    EXPECT_EQ(mage.ExtraValueText()->text, "20%");
    // Extra value is held at 100, so 150 shows as 100%.
    mage.setExtraValue(150);
    EXPECT_EQ(mage.ExtraValue(), 100);
    EXPECT_EQ(mage.ExtraValueText()->text, "100%");

    mage.setUseTimes(3);
    EXPECT_EQ(mage.CountValueText()->text, "×3");
    EXPECT_TRUE(mage.CountValueText()->gameObject().activeSelf());
    // The count is shown from more than one use on; a single use hides the label.
    mage.setUseTimes(1);
    EXPECT_FALSE(mage.CountValueText()->gameObject().activeSelf());

    NotFloor& slime = place("Slime", 1, 0);
    // The Slime keeps its level label hidden even at level 3, while the Knight below shows it at
    // level 2.
    slime.setLevel(3);
    EXPECT_FALSE(slime.SelfCanvasTrans()->findChild("Level")->activeSelf());
    NotFloor& knight = place("Knight", 2, 0);
    knight.setLevel(2);
    EXPECT_TRUE(knight.SelfCanvasTrans()->findChild("Level")->activeSelf());
    EXPECT_EQ(knight.LevelText()->text, "2");
    EXPECT_TRUE(knight.LevelStarGO()->activeSelf());
    // Level never goes below 1, and at level 1 the star is hidden again.
    knight.setLevel(0);
    EXPECT_EQ(knight.Level(), 1);
    EXPECT_FALSE(knight.LevelStarGO()->activeSelf());

    // Running out of uses removes the piece and frees its cell straight away, without waiting for
    // a frame. It comes last because mage cannot be used after it.
    mage.setUseTimes(0);
    EXPECT_TRUE(mage.IsThisDestroyed());
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
}

// A level's template is either an authored prefab found by name, as for the Knight, or a variant
// built from the base template, as for the Mage.
TEST_F(NotFloorTest, LevelTemplatesByNameAndBuiltVariants) {
    NotFloor& knight = place("Knight", 0, 0);
    EXPECT_EQ(knight.getOneUpLevelPrefab(2),
              ResourceLoader::getPrefabNoWarning("Knight_Lv2")->component<NotFloor>());
    // With no template for level 3, level 2 is the Knight's top, which makes Knight_Lv2 below
    // count as full level.
    EXPECT_EQ(knight.getOneUpLevelPrefab(3), nullptr);
    EXPECT_EQ(knight.MaxLevel(), 2);
    EXPECT_FALSE(knight.IsFullLevel());
    NotFloor& strong = place("Knight_Lv2", 1, 0);
    EXPECT_EQ(strong.Level(), 2);
    EXPECT_EQ(strong.Power(), 5);
    EXPECT_TRUE(strong.IsFullLevel());
    EXPECT_EQ(strong.getOneUpLevelPrefab(1),
              ResourceLoader::getPrefabNoWarning("Knight")->component<NotFloor>());

    NotFloor& mage = place("Mage", 2, 0);
    auto* third = dynamic_cast<NotFloor*>(mage.getOneUpLevelPrefab(3));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->level, 3);
    EXPECT_EQ(third->recoverPower, 8);
    EXPECT_EQ(third->extraValue, 40);
    // The same pointer comes back, so a variant is built once and then shared. Changing it would
    // change it for all later users.
    EXPECT_EQ(mage.getOneUpLevelPrefab(3), third);
    EXPECT_FALSE(third->gameObject().activeInHierarchy());
    // Built from the template's values, not from this piece's.
    mage.recoverPower = 100;
    EXPECT_EQ(dynamic_cast<NotFloor*>(mage.getOneUpLevelPrefab(2))->recoverPower, 6);
}

TEST_F(NotFloorTest, SavedRecordCarriesThePieceFieldsAndRestoresPower) {
    NotFloor& knight = place("Knight", 1, 2);
    knight.setPower(7);
    Archive saved = knight.getArchive();
    // Names the keys a saved piece must have. Renaming one of these fields would break loading,
    // since the record finds them by name.
    for (const char* key :
         {"rarity", "power", "recoverPower", "camp", "isBackToStageDeck", "selfEnergyThisTurn",
          "ClickResistorCount", "IntroductionImagePrefabName", "gridPosition", "PrefabName",
          "existingTurnCountInBattlefield", "useTimes", "Abilities"})
        EXPECT_NE(saved.find(key), nullptr) << key;
    // Texts, audio and the other fields listed here stay out of the record; a restored piece gets
    // them from its prefab.
    for (const char* key : {"powerFlotage", "changeStrategysWhenAddLevel_Entries", "levelText", "deadAudio",
                            "tags", "receivePutSupporterCount"})
        EXPECT_EQ(saved.find(key), nullptr) << key;
    EXPECT_EQ(saved.get<std::string>("camp"), "Player");

    // Generated at 0, 0 on purpose: the saved gridPosition of 1, 2 wins over the arguments, and
    // the saved 7 over the template's power of 3.
    NotFloor& copy = static_cast<NotFloor&>(sc().generateAndInitialize(0, 0, "Knight", saved));
    EXPECT_EQ(copy.Power(), 7);
    EXPECT_EQ(copy.PowerText()->text, "7");
    EXPECT_EQ(copy.gridPosition, (Vec2i{1, 2}));
}

TEST_F(NotFloorTest, RecoverPowerLevelUpAndClickAreAnnounced) {
    NotFloor& knight = place("Knight", 1, 2);
    std::vector<std::string> heldDuringClick;
    record(EventEnums::DC_RecoverPower);
    record(EventEnums::DC_LevelUp);
    // Takes down who holds back the player's control while the click is being handled, since that
    // hold is released again before settle() returns.
    record(EventEnums::ClickEvent,
           [&](EventData&) { heldDuringClick = GameController::GC()->PlayerControlResistors(); });
    knight.startTask(knight.addRecoverPower(nullptr, 2));
    knight.startTask(knight.levelUp(1));
    knight.startTask(knight.ClickCoroutine());
    settle();
    EXPECT_EQ(knight.RecoverPower(), 5);
    // The original value stays at 3, so the gain of 2 can still be told apart from it.
    EXPECT_EQ(knight.OriRecoverPower(), 3);
    EXPECT_EQ(knight.Level(), 2);
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::DC_RecoverPower, EventEnums::DC_LevelUp,
                                               EventEnums::ClickEvent}));
    EXPECT_EQ(heldDuringClick, (std::vector<std::string>{knight.gameObject().name() + " ClickCoroutine"}));
    EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());
}

TEST_F(NotFloorTest, TurnEndsCountInTheLocation) {
    NotFloor& knight = place("Knight", 1, 2);
    // Each broadcast ends one turn and raises two counters: the piece's total, and the turns spent
    // in its present location.
    bc().gameObject().broadcast("OnTurnEnd");
    bc().gameObject().broadcast("OnTurnEnd");
    EXPECT_EQ(knight.existingTurnCount, 2);
    EXPECT_EQ(knight.location()->stayTurnCount, 2);
    // A location of the same type is not taken over, so the count of 2 survives. The deck below is
    // another type, replaces the old location and starts from 0.
    knight.setLocationIfNotSameType(std::make_unique<NotFloorInBattleField>());
    EXPECT_EQ(knight.location()->stayTurnCount, 2);
    knight.setLocationIfNotSameType(std::make_unique<NotFloorInDeck>());
    EXPECT_EQ(knight.location()->stayTurnCount, 0);
}

// Enemies and friends carry a frame in their camp's colour, neutral pieces none; the frame is the
// piece's child, so it stays on the piece wherever it goes.
TEST_F(NotFloorTest, EnemiesAndFriendsCarryTheirCampsFrameAndNeutralPiecesNone) {
    struct Case {
        const char* prefab;
        std::optional<Color> frame;
    };
    const Case cases[] = {{"Slime", campMarkColor(Camps::Enemy)},
                          {"Knight", campMarkColor(Camps::Player)},
                          {"Rock", std::nullopt}};
    // If both camps had the same colour, the comparisons below could not notice a frame of the
    // wrong camp.
    ASSERT_NE(campMarkColor(Camps::Enemy), campMarkColor(Camps::Player));
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        NotFloor& piece = place(c.prefab, x++, 2);
        frames(1);
        addCampMark(piece.gameObject(), piece.camp);  // again, as for a copy: still one frame
        int marks = 0;
        for (GameObject* child : piece.gameObject().children())
            if (child->name() == kCampMarkName) {
                ++marks;
                ASSERT_EQ(child->children().size(), 4u);
                for (GameObject* side : child->children()) {
                    const SpriteRenderer* bar = side->getBehaviour<SpriteRenderer>();
                    ASSERT_NE(bar, nullptr);
                    // The case's colour is optional and empty for a neutral piece, so any bar
                    // found on one fails here as well as in the count of frames.
                    EXPECT_EQ(std::optional<Color>(bar->color), c.frame);
                    EXPECT_EQ(bar->sortingLayerName, "NotFloor");
                }
            }
        EXPECT_EQ(marks, c.frame ? 1 : 0);
    }
}

}  // namespace
}  // namespace cg::test
