/*
 * Checks that cloning a tree of game objects copies its structure and the declared fields of its
 * behaviours, and redirects references. Pointers to objects inside the source tree must lead to
 * their counterparts in the copy, pointers to outside objects must stay, and data assets are
 * shared. One fixture builds a tree with each kind of reference; a separate class tests field
 * layout, and the last test covers copies of assets.
 */
#include <gtest/gtest.h>

#include <string>

#include "content_test_classes.h"
#include "platform/clone.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

// Plain fields side by side and around an undeclared one, a base's member declared again by the
// derived class, and texts between them: the clone copies plain neighbours as one block.
class LayoutBase : public Behaviour {
    CG_CLASS(LayoutBase, Behaviour)
  public:
    int inherited = 0;
    // Lists the members the clone may copy. A member not named in describe keeps the value its
    // constructor gave it.
    static void describe(ClassBuilder<LayoutBase>& c) { c.field("inherited", &LayoutBase::inherited); }
};
CG_DEFINE_CLASS(LayoutBase)

class Layout : public LayoutBase {
    CG_CLASS(Layout, LayoutBase)
  public:
    int first = 0;
    int second = 0;
    // Lies between declared plain fields, so a block copy running from first to flag would carry
    // it along by mistake.
    int hidden = 7;  // not declared
    bool flag = false;
    std::string text;
    Vec2 point;
    // The name "again" refers to the base's member, which is already declared there, so the same
    // memory is listed twice for this class.
    static void describe(ClassBuilder<Layout>& c) {
        c.field("first", &Layout::first)
            .field("second", &Layout::second)
            .field("flag", &Layout::flag)
            .field("text", &Layout::text)
            .field("point", &Layout::point)
            .field("again", &Layout::inherited);
    }
};
CG_DEFINE_CLASS(Layout)

class CloneTest : public EngineTest {
  protected:
    // The counter is static and outlives a test, so it starts from zero here.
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
        // One link leads into the tree and one out of it, so that redirecting and leaving alone
        // are both seen within one list.
        piece.links = {{"into", &abilities}, {"out", &outside}};
        piece.anchor = &strike;
        piece.skill = &skill;
        piece.effect = shared;
        piece.untracked = 99;
        // Both the target and the argument of this stored call are objects inside the tree, so
        // references held within event calls have to be redirected too.
        piece.onHit.calls.push_back({Weak<Object>(&skill), Symbol("hit"), {Value(&strike)}});
        return root;
    }

    // Belongs to no cloned tree. As a fixture member it lives through the whole test body, while
    // the trees that point to it are locals and go first.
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
    // The comparisons below would also pass on the source's own piece, so the two must be distinct
    // objects.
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
    // Neither building the tree nor cloning it runs Awake, because both stay outside any scene.
    // The count becomes 1 below, for the tree's single Piece.
    EXPECT_EQ(Piece::awakeCount, 0);
    GameObject& root = makeObject("Board");
    GameObject& added = instantiate(*copy, root);
    EXPECT_EQ(Piece::awakeCount, 1);
    EXPECT_EQ(added.parent(), &root);
    EXPECT_EQ(added.localPosition(), (Vec3{1, 2, 0}));  // local transform kept under the parent
}

TEST_F(CloneTest, PlainFieldsAreCopiedAsDeclaredAndUndeclaredOnesKeepTheirConstructorValue) {
    GameObject root("Root");
    Layout& source = root.addBehaviour<Layout>();
    source.inherited = 1;
    source.first = 2;
    source.second = 3;
    source.hidden = 99;
    source.flag = true;
    // Too long for the string's internal buffer in common libraries. If its bytes were copied as a
    // plain block, two strings would own the same heap memory.
    source.text = "a text long enough to live outside the string itself";
    source.point = {4.5f, -1};
    for (int round = 0; round < 2; ++round) {  // the second clone reuses the class's copy plan
        auto copy = cloneTree(root);
        Layout* layout = copy->getBehaviour<Layout>();
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->inherited, 1);
        EXPECT_EQ(layout->first, 2);
        EXPECT_EQ(layout->second, 3);
        // The copy shows the initializer's 7 and not the source's 99.
        EXPECT_EQ(layout->hidden, 7);
        EXPECT_TRUE(layout->flag);
        EXPECT_EQ(layout->text, source.text);
        EXPECT_EQ(layout->point, (Vec2{4.5f, -1}));
    }
}

// Without a declaration there is no list of fields to copy, so cloning throws instead of giving an
// incomplete copy.
TEST_F(CloneTest, ABehaviourClassThatDoesNotDeclareItselfCannotBeCloned) {
    GameObject root("Root");
    root.addBehaviour<Undeclared>();
    EXPECT_THROW(cloneTree(root), GameError);
}

// Needs no engine fixture, as assets live outside scenes. The copy is shallow: howMany becomes
// independent, while next still points to the same asset.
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
    // Copying does not count as loading, so the load hook has not run on the copy.
    EXPECT_EQ(copy->loadedCalls, 0);
}

}  // namespace
}  // namespace cg::test
