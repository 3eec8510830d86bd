// The hand's last-put badges on the dressed first map (tests/fixtures/play): which cards carry
// one for the put energy left, where the badge sits, and that a press still reaches the card.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "game/interface_elements.h"
#include "game/last_put_marks.h"
#include "game/play_session.h"
#include "platform/pointer_input.h"
#include "game_fixture.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

class LastPutMarksTest : public ::testing::Test {
  protected:
    LastPutMarksTest() {
        process = std::make_unique<GameProcess>(playFixtureOptions(data));
        std::optional<PlayTarget> first = firstBattle();
        EXPECT_TRUE(first);
        session = std::make_unique<PlaySession>(*process,
                                                first.value_or(PlayTarget{"Map_First", "BattleRoot", {}}));
        for (int i = 0; i < 200; ++i) {
            session->beforeFrame();
            process->engine().tick();
        }
    }
    // The hand's cards that a put with that much energy left would end the turn with.
    static int cardsSpendingTheLast(int energy) {
        int count = 0;
        for (int slot = 0; slot < static_cast<int>(CardsPanel::Single()->cardGrids.size()); ++slot)
            if (NotFloor* card = CardsPanel::Single()->getCard(slot);
                card && energy > 0 && energy <= card->costPutEnergyOnPut)
                ++count;
        return count;
    }
    TempDir data;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<PlaySession> session;
};

TEST_F(LastPutMarksTest, EachCardThatWouldSpendTheLastEnergyCarriesABadge) {
    SceneController* sc = SceneController::SC();
    ASSERT_NE(sc, nullptr);
    ASSERT_NE(CardsPanel::Single(), nullptr);
    ASSERT_GT(cardsSpendingTheLast(1), 0);
    for (int energy : {0, 1, 2, 3, 9}) {
        SCOPED_TRACE(energy);
        sc->putEnergy = energy;
        updateLastPutMarks(process->engine());
        EXPECT_EQ(static_cast<int>(shownLastPutMarks(process->engine()).size()), cardsSpendingTheLast(energy));
    }
}

TEST_F(LastPutMarksTest, TheBadgeSitsOnItsCardListedAndLeavesThePressToTheCard) {
    SceneController::SC()->putEnergy = 1;
    updateLastPutMarks(process->engine());
    NotFloor* card = CardsPanel::Single()->getCard(0);
    ASSERT_NE(card, nullptr);
    const GameObject* first = nullptr;
    for (const GameObject* shown : shownLastPutMarks(process->engine()))
        if (shown->name() == "LastPut0") first = shown;
    ASSERT_NE(first, nullptr);
    const GameObject& badge = *first;
    Vec3 at = card->gameObject().position();
    Vec3 size = card->gameObject().lossyScale();
    Vec3 b = badge.position();
    EXPECT_GT(b.x, at.x);
    EXPECT_LT(b.x, at.x + size.x / 2);
    EXPECT_GT(b.y, at.y);
    EXPECT_LT(b.y, at.y + size.y / 2);
    // A press on the badge is a press on the card.
    GameObject* hit = PointerInput::hitTest(b.xy());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isChildOf(card->gameObject()));
    // The driver's interface listing shows the badge's "末".
    bool listed = false;
    for (const auto& e : interfaceElements(process->engine()))
        if (e.value("text", std::string()) == "末") listed = true;
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace cg::test
