// The effect base: the record as the expected type, with the warning for any other.
#include <gtest/gtest.h>

#include "abilities/ability/effection.h"
#include "battle/events/enter_battle_field_event.h"
#include "platform/log.h"

namespace cg::test {
namespace {

// The smallest concrete effect: its task is empty because the tests use only what it inherits.
class NothingEffe : public Effection {
    CG_CLASS(NothingEffe, Effection)
  public:
    Task effct(Weak<Entity>, Goals, Weak<EventData>) override { return Task{}; }
};
CG_DEFINE_CLASS(NothingEffe)

TEST(EffectionTest, TransClassGivesTheRecordOfItsTypeOrWarns) {
    // Starts capturing before the first call, so the empty log below proves that a match is
    // silent.
    log::LogCapture logs;
    NothingEffe effect;
    effect.prefabName = "Heal2";
    EnterBattleFieldEvent enter;
    EventData other;
    // The result is the same record, not a copy.
    EXPECT_EQ(effect.transClass<EnterBattleFieldEvent>(enter), &enter);
    EXPECT_TRUE(logs.entries().empty());

    EXPECT_EQ(effect.transClass<EnterBattleFieldEvent>(other), nullptr);
    // A null record takes the same path as one of another type, hence two equal warnings, each led
    // by the effect's prefab name.
    EXPECT_EQ(effect.transClass<EnterBattleFieldEvent>(static_cast<EventData*>(nullptr)), nullptr);
    EXPECT_EQ(logs.messages(log::Level::Warning),
              (std::vector<std::string>{"Heal2    EventDataisNull", "Heal2    EventDataisNull"}));
}

}  // namespace
}  // namespace cg::test
