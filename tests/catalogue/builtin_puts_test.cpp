// The built-in abilities about putting cards, through the hand, the real notifier and the frame
// loop: a click on a piece that puts the card of its column onto it, a floor that refuses puts
// until a card lands next to it, and drag-putting allowed while a piece is on the battlefield.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/display/player_hinter.h"
#include "battle/events/put_card_event.h"
#include "battle/hand/cards_panel.h"
#include "catalogue/builtins/puts/click_to_put_same_x_card.h"
#include "catalogue/builtins/puts/give_drag_put.h"
#include "catalogue/builtins/puts/not_putable_floor.h"
#include "catalogue_scene.h"
#include "events/game_controller.h"

namespace cg::test {
namespace {

class BuiltinPutsTest : public CatalogueSceneTest {
  protected:
    BuiltinPutsTest() {
        startBattle("Stage_Hand");  // 5 x 2, with a hand
        buildSlots();
        sc().setPutEnergy(9);  // no put ends the turn
        record(EventEnums::OnPutCard, [this](EventData& d) {
            auto& put = static_cast<PutCardEvent&>(d);
            puts.push_back(put.PutWho->PrefabName() + " at " + std::to_string(put.Position.x) + "," +
                           std::to_string(put.Position.y) +
                           (put.PutCardType == PutCardTypes::Click ? " click" : ""));
        });
    }
    void put(int slot, Vec2i dest) {
        hand().putCard(slot, dest, PutCardTypes::Drag);
        settle();
    }
    void click(NotFloor& piece) {
        GameController::GC()->startTask(piece.ClickCoroutine(), "click");
        settle();
    }
    std::vector<std::string> puts;
};

TEST_F(BuiltinPutsTest, AClickOnThePiecePutsTheCardOfItsColumnOntoIt) {
    NotFloor& apple = place("Apple", 2, 0);  // carries ClickToPutSameXCard
    NotFloor& rock = place("Rock", 1, 0);
    NotFloor& knight = toSlot("Knight", 2);
    toSlot("Mage", 1);
    Floor& floor = floorAt(4, 1);
    grant(floor, "ClickToPutSameXCard");
    frames(1);
    EXPECT_EQ(apple.ReceivePutSupporterCount(), 1);

    click(rock);  // no such ability: nothing is put
    EXPECT_TRUE(puts.empty());
    logs.clear();
    click(apple);
    EXPECT_EQ(puts, (std::vector<std::string>{"Knight at 2,0 click"}));
    EXPECT_EQ(sc().getNotFloor(2, 0), &knight);
    // The floor's copy of the ability only complains, once per click.
    EXPECT_EQ(logs.messages(log::Level::Warning),
              (std::vector<std::string>{floor.gameObject().name() + "  ClickToPutSameXCard"}));
}

TEST_F(BuiltinPutsTest, AFloorRefusesPutsUntilACardLandsOnAnOrthogonalNeighbour) {
    Floor& blocked = floorAt(2, 0);
    grant(blocked, "NotPutableFloor");
    frames(1);
    EXPECT_EQ(blocked.ReceivePutSupporterCount(), 0);

    toSlot("Knight", 2);
    PlayerHinter::takeShownHints();
    put(2, {2, 0});
    EXPECT_EQ(PlayerHinter::takeShownHints(), (std::vector<std::string>{"不能放置在此地板上"}));
    put(2, {1, 1});  // diagonal
    toSlot("Mage", 2);
    put(2, {3, 1});  // diagonal
    EXPECT_EQ(puts, (std::vector<std::string>{"Knight at 1,1", "Mage at 3,1"}));
    EXPECT_EQ(blocked.ReceivePutSupporterCount(), 0);
    EXPECT_TRUE(blocked.isAbilitiesContains("NotPutableFloor"));

    toSlot("Mage", 2);
    put(2, {2, 1});  // right above it
    EXPECT_EQ(blocked.ReceivePutSupporterCount(), 1);
    EXPECT_FALSE(blocked.isAbilitiesContains("NotPutableFloor"));
    toSlot("Knight", 2);
    put(2, {2, 0});
    EXPECT_EQ(puts.back(), "Knight at 2,0");
}

TEST_F(BuiltinPutsTest, DragPuttingIsAllowedWhileTheOwnerIsOnTheBattlefield) {
    NotFloor& giver = toSlot("Knight", 1);
    GiveDragPut& ability = grant<GiveDragPut>(giver, "GiveDragPut");
    frames(1);
    EXPECT_FALSE(sc().IsCanDragPut()) << "in the hand it gives nothing";
    put(1, {1, 0});
    EXPECT_EQ(sc().DragPutSupporterCount(), 1);
    EXPECT_TRUE(ability.IsGivingDragPut());

    // Other pieces entering and dying change nothing.
    NotFloor& mage = toSlot("Mage", 3);
    put(3, {3, 0});
    GameController::GC()->startTask(mage.addPower(nullptr, -mage.Power(), false));
    settle();
    EXPECT_EQ(sc().DragPutSupporterCount(), 1);

    GameController::GC()->startTask(giver.addPower(nullptr, -giver.Power(), false));
    settle();
    EXPECT_EQ(sc().DragPutSupporterCount(), 0);

    // An ability destroyed while its owner stands on the battlefield takes its share back.
    NotFloor& second = toSlot("Knight", 2);
    GiveDragPut& other = grant<GiveDragPut>(second, "GiveDragPut");
    frames(1);
    put(2, {2, 0});
    EXPECT_EQ(sc().DragPutSupporterCount(), 1);
    other.destroyGameObject();
    frames(1);
    EXPECT_EQ(sc().DragPutSupporterCount(), 0);
}

}  // namespace
}  // namespace cg::test
