#include <gtest/gtest.h>

#include "battle/events/nature_down_events.h"
#include "battle_scene.h"
#include "platform/trigger_area.h"

namespace cg::test {
namespace {

class NatureDownPassTest : public BattleSceneTest {};

TEST_F(NatureDownPassTest, APieceMovingThroughAnotherAnnouncesThePassOnce) {
    startBattle("Stage_Empty");
    NotFloor& mover = place("Knight", 0, 2);
    NotFloor& still = place("Knight", 1, 1);
    for (NotFloor* p : {&mover, &still}) p->gameObject().addBehaviour<TriggerArea>().size = {0.8f, 0.8f};
    std::vector<std::pair<NotFloor*, NotFloor*>> passes;
    record(EventEnums::OnNatureDownPass, [&](EventData& d) {
        auto& e = static_cast<NatureDownPassEvent&>(d);
        passes.emplace_back(e.Who.get(), e.PassWho.get());
    });
    // Diagonally through the other piece's cell and beyond: one contact, announced by the mover
    // only (the other stands on its own cell).
    mover.Move(Vec2{2, 0}, 0.6f);
    settle();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].first, &mover);
    EXPECT_EQ(passes[0].second, &still);
}

}  // namespace
}  // namespace cg::test
