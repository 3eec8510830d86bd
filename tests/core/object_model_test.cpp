/*
 * Drives pieces in a headless engine through moving, destruction, ability use, naming and turn
 * counting. piece() builds an object tree with its skills and puts it into the scene; frames()
 * then lets timed moves, first-frame work and pending destruction happen, so a check before a
 * frame and one after it see different states. The small test classes count calls, which makes a
 * hook that runs twice visible. The functions in BattleContext are static state shared by all
 * tests: a test sets them before it creates pieces, and the fixture clears them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/battle_context.h"
#include "core/entity.h"
#include "core/entity_attachment.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class Piece : public Entity {
    CG_CLASS(Piece, Entity)
  public:
    int beforeDestroyCalls = 0;
    int useTimesWrites = 0;
    // Counts the writes that go through the setter; a direct assignment to the useTimes field is
    // not counted.
    void setUseTimes(int value) override {
        ++useTimesWrites;
        Entity::setUseTimes(value);
    }

    Entity* getOneUpLevelPrefab(int) override { return nullptr; }

  protected:
    void beforeDestroyThis() override { ++beforeDestroyCalls; }
};
CG_DEFINE_CLASS(Piece)

// The target of an authored before-destroy listener.
class Counter : public Behaviour {
    CG_CLASS(Counter, Behaviour)
  public:
    int calls = 0;
    void count() { ++calls; }
    // Registers the method under the text "count", the name by which the listener in the destroy
    // test finds it.
    static void describe(ClassBuilder<Counter>& c) { c.operation("count", &Counter::count); }
};
CG_DEFINE_CLASS(Counter)

class Skill : public EntityAttachment {
    CG_CLASS(Skill, EntityAttachment)
  public:
    int group = 0;
    int UseGroupIndex() const override { return group; }
};
CG_DEFINE_CLASS(Skill)

class ObjectModelTest : public EngineTest {
  protected:
    // The functions are static and would outlive the test, and one of them refers to a local
    // variable of its test, so they are cleared after each test.
    ~ObjectModelTest() override {
        BattleContext::getAndAddObjectOrder = nullptr;
        BattleContext::turnCount = nullptr;
    }
    // A piece with an "Abilities" child holding one skill per group index given.
    Piece& piece(std::vector<int> groups = {}, std::string prefab = "") {
        auto root = std::make_unique<GameObject>("Piece");
        auto p = std::make_unique<Piece>();
        // The prefab name has to be set before the piece is attached and enters the scene, because
        // the object's name is built from it: "Knight" becomes "Knight0".
        p->prefabName = prefab;
        Piece& ref = static_cast<Piece&>(root->addBehaviour(std::move(p)));
        GameObject& holder = root->createChild("Abilities");
        // Groups {0, 0} give two children, Skill0 and Skill1, that both belong to use group 0.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            auto s = std::make_unique<Skill>();
            s->group = groups[i];
            holder.createChild("Skill" + std::to_string(i)).addBehaviour(std::move(s));
        }
        // The scene takes ownership of the finished tree. The reference stays valid because only
        // the owning pointer moves, not the piece.
        engine->activeScene().add(std::move(root));
        return ref;
    }
};

TEST_F(ObjectModelTest, SecondMoveInAFrameStopsTheFirst) {
    Piece& p = piece();
    engine->setHeadlessStep(0.1f);
    TaskHandle first = p.Move(Vec2{4, 0}, 1.0f);
    TaskHandle second = p.Move(Vec2{0, 2}, 0.2f);
    // The first move is done because it was stopped, not because it arrived: no frame has run yet.
    EXPECT_TRUE(first.done());
    // Two frames of 0.1 s cover the 0.2 s of the second move. The first would need ten, and an x
    // of 0 at the end shows that it added nothing.
    frames(2);
    EXPECT_TRUE(second.done());
    EXPECT_EQ(p.Position(), (Vec2{0, 2}));
}

TEST_F(ObjectModelTest, MoveWithZeroTimePlacesAtOnceAndDestroyedObjectsDoNotMove) {
    Piece& p = piece();
    EXPECT_TRUE(p.Move(Vec2{3, 1}, 0.0f).done());
    EXPECT_EQ(p.Position(), (Vec2{3, 1}));
    p.destroyThis();
    // After destruction the call returns an invalid handle instead of a finished one, so a caller
    // can tell "did not move" from "arrived at once".
    EXPECT_FALSE(p.Move(Vec2{5, 5}, 0.0f).valid());
    EXPECT_EQ(p.Position(), (Vec2{3, 1}));
}

TEST_F(ObjectModelTest, DestroyProtocolRunsOnce) {
    Piece& p = piece({0});
    Counter& counter = makeObject("Counter").addBehaviour<Counter>();
    // The listener holds a weak reference to its target and names the method as text; the empty
    // braces are its argument list.
    p.BeforeDestroyGameObjectListeners.calls.push_back({Weak<Object>(&counter), Symbol("count"), {}});
    Skill* skill = static_cast<Skill*>(p.Abilities().at(0));
    p.destroyGameObject();
    p.destroyGameObject();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(p.beforeDestroyCalls, 1);
    EXPECT_TRUE(skill->IsThisDestroyed());  // "destroyThis" reached the whole subtree
    // The object still exists after destroyGameObject and goes away during the next frame, so p
    // and skill may be used up to here but not after frames(1).
    Weak<Piece> ref(&p);
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModelTest, UseGroupCompletesOnlyWhenEveryMemberWasUsed) {
    Piece& p = piece({0, 0});
    p.useTimes = 3;
    auto abilities = p.Abilities();
    // No frame runs in this test, so the used flags of group 0 are filled in by hand.
    for (EntityAttachment* a : abilities) p.useGroups[0][a] = false;
    p.use(*abilities[0]);
    p.use(*abilities[0]);
    // Using the same ability twice marks one flag only, so the group is incomplete and the count
    // stays 3. The second ability completes it, which takes one use off and resets both flags for
    // the next round.
    EXPECT_EQ(p.UseTimes(), 3);
    p.use(*abilities[1]);
    EXPECT_EQ(p.UseTimes(), 2);
    EXPECT_FALSE(p.useGroups[0][abilities[0]]);
    EXPECT_FALSE(p.useGroups[0][abilities[1]]);
}

TEST_F(ObjectModelTest, LevelFromTemplateName) {
    struct Case {
        const char* name;
        int level;
    };
    // A level needs digits right after "Lv": LvA is passed over in favour of Lv2, and Lv_Knight
    // falls back to 1. With two matches the first wins, and all its digits count, so Lv12 gives
    // 12.
    for (Case c : {Case{"LvA_Lv2", 2}, Case{"Knight", 1}, Case{"Knight_Lv3", 3}, Case{"Lv_Knight", 1},
                   Case{"Knight_Lv12_Lv4", 12}}) {
        EXPECT_EQ(Entity::tryToGetLevelByName(c.name), c.level) << c.name;
    }
}

TEST_F(ObjectModelTest, AttachmentsFindTheirEntityAndKeepTheirNames) {
    Piece& p = piece({0}, "Knight");
    EntityAttachment* skill = p.Abilities().at(0);
    EXPECT_EQ(skill->BelongTo(), &p);
    EXPECT_EQ(skill->gameObject().name(), "Skill0");
    EXPECT_EQ(p.getAbilityByGameObjectName("Skill0"), skill);
    EXPECT_EQ(p.getAbilityByGameObjectName("Missing"), nullptr);
    EXPECT_EQ(EntityAttachment::findBelongTo(&makeObject("Loose")), nullptr);

    GameObject* deep = &makeObject("Top");
    // The search climbs from parent to parent. A short chain without an entity ends in null, as
    // for "Loose", but 205 levels exceed its step limit and it throws instead.
    for (int i = 0; i < 205; ++i) deep = &deep->createChild("Level");
    try {
        EntityAttachment::findBelongTo(deep);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "循环次数太多");
    }
}

TEST_F(ObjectModelTest, PiecesAreNamedByTheBattleOrderCounterAndStartWithTheTurn) {
    int order = 0;
    // The counter returns its value before raising it, so the first piece is numbered 0 and five
    // pieces end at Knight4.
    BattleContext::getAndAddObjectOrder = [&] { return order++; };
    BattleContext::turnCount = [] { return 7; };
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) names.insert(piece({}, "Knight").gameObject().name());
    EXPECT_EQ(names, (std::set<std::string>{"Knight0", "Knight1", "Knight2", "Knight3", "Knight4"}));
    EXPECT_EQ(piece().createTurn, 7);
}

TEST_F(ObjectModelTest, EntityBookkeeping) {
    Piece& p = piece();
    frames(1);
    EXPECT_EQ(p.useTimesWrites, 1);  // first frame writes UseTimes through the property
    p.gameObject().broadcast("OnTurnEnd");
    p.gameObject().broadcast("OnTurnEnd");
    EXPECT_EQ(p.ExistingTurnCount(), 2);
    p.setPrefabName("");
    EXPECT_TRUE(logs.contains(log::Level::Warning, "prefabName被赋值为空字符串啦aaaaa"));
    EXPECT_EQ(p.GameListItemPrefabName(), "PieceItem");
}

}  // namespace
}  // namespace cg::test
