#include <gtest/gtest.h>

#include "content_test_classes.h"
#include "platform/clone.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class CloneTest : public EngineTest {
  protected:
    CloneTest() { Piece::awakeCount = 0; }

    // Root (Piece) with Abilities/Strike (Skill) and a data asset held by the piece.
    std::unique_ptr<GameObject> makeTree() {
        auto root = std::make_unique<GameObject>("Knight");
        root->setLocalPosition({1, 2, 0});
        Piece& piece = root->addBehaviour<Piece>();
        GameObject& abilities = root->createChild("Abilities");
        abilities.setLocalScale({2, 2, 1});
        GameObject& strike = abilities.createChild("Strike");
        strike.setActive(false);
        Skill& skill = strike.addBehaviour<Skill>();
        skill.setEnabled(false);
        skill.damage = 4;
        skill.owner = &piece;
        piece.power = 3;
        piece.side = Side::Right;
        piece.numbers = {1, 2};
        piece.links = {{"into", &abilities}, {"out", &outside}};
        piece.anchor = &strike;
        piece.skill = &skill;
        piece.effect = shared;
        piece.untracked = 99;
        piece.onHit.calls.push_back({Weak<Object>(&skill), Symbol("hit"), {Value(&strike)}});
        return root;
    }

    GameObject outside{"Outside"};
    std::shared_ptr<Effect> shared = std::make_shared<Effect>();
};

TEST_F(CloneTest, CopiesStructureAndDeclaredFieldsAndPointsInsideReferencesIntoTheCopy) {
    auto source = makeTree();
    auto copy = cloneTree(*source);

    EXPECT_EQ(copy->name(), "Knight");
    EXPECT_EQ(copy->localPosition(), (Vec3{1, 2, 0}));
    GameObject* abilities = copy->find("Abilities");
    GameObject* strike = copy->find("Abilities/Strike");
    ASSERT_TRUE(abilities && strike);
    EXPECT_EQ(abilities->localScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(strike->activeSelf());

    Piece* piece = copy->getBehaviour<Piece>();
    Skill* skill = strike->getBehaviour<Skill>();
    ASSERT_TRUE(piece && skill);
    EXPECT_NE(piece, source->getBehaviour<Piece>());
    EXPECT_FALSE(skill->enabled());
    EXPECT_EQ(piece->power, 3);
    EXPECT_EQ(piece->side, Side::Right);
    EXPECT_EQ(piece->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(piece->untracked, 0);  // undeclared: the constructor's value

    // Inside the tree: the copy's objects. Outside: unchanged. Data assets: shared.
    EXPECT_EQ(piece->anchor.get(), strike);
    EXPECT_EQ(piece->skill.get(), skill);
    EXPECT_EQ(skill->owner.get(), piece);
    EXPECT_EQ(piece->links[0].target.get(), abilities);
    EXPECT_EQ(piece->links[1].target.get(), &outside);
    EXPECT_EQ(piece->effect, shared);
    ASSERT_EQ(piece->onHit.calls.size(), 1u);
    EXPECT_EQ(piece->onHit.calls[0].target.get(), skill);
    EXPECT_EQ(piece->onHit.calls[0].args[0].toObject(), strike);

    // The source is untouched.
    EXPECT_EQ(source->getBehaviour<Piece>()->anchor.get(), source->find("Abilities/Strike"));
}

TEST_F(CloneTest, HooksRunOnlyWhenTheCopyIsAddedToAScene) {
    auto source = makeTree();
    auto copy = cloneTree(*source);
    EXPECT_EQ(Piece::awakeCount, 0);
    GameObject& root = makeObject("Board");
    GameObject& added = instantiate(*copy, root);
    EXPECT_EQ(Piece::awakeCount, 1);
    EXPECT_EQ(added.parent(), &root);
    EXPECT_EQ(added.localPosition(), (Vec3{1, 2, 0}));  // local transform kept under the parent
}

TEST_F(CloneTest, ABehaviourClassThatDoesNotDeclareItselfCannotBeCloned) {
    GameObject root("Root");
    root.addBehaviour<Undeclared>();
    EXPECT_THROW(cloneTree(root), GameError);
}

TEST(AssetCopy, RunTimeCopyHasItsOwnFieldsAndSharesReferences) {
    auto next = std::make_shared<Effect>();
    auto original = std::make_shared<Effect>();
    original->howMany = 3;
    original->next = next;
    auto copy = cloneAsset(*original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->howMany, 3);
    EXPECT_EQ(copy->next, next);
    copy->howMany = 5;
    EXPECT_EQ(original->howMany, 3);
    EXPECT_EQ(copy->loadedCalls, 0);
}

}  // namespace
}  // namespace cg::test
