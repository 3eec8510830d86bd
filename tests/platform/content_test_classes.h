#pragma once
// Small classes that exercise named values, cloning and content loading.
#include <memory>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/behaviour.h"
#include "platform/callback_list.h"
#include "platform/class_registry.h"
#include "platform/game_object.h"
#include "platform/prefab_ref.h"

namespace cg::test {

enum class Side { Left = 0, Right = 1, Up = 5 };

// A count that may be unlimited, declared as a plain record.
struct Count {
    bool isInfinite = false;
    int intValue = 0;
    static void describe(RecordBuilder<Count>& r) {
        r.name("Count").field("isInfinite", &Count::isInfinite).field("intValue", &Count::intValue);
    }
};

// A record holding a reference into its tree.
struct Link {
    std::string label;
    Weak<GameObject> target;
    static void describe(RecordBuilder<Link>& r) {
        r.name("Link").field("label", &Link::label).field("target", &Link::target);
    }
};

class Effect : public Asset {
    CG_CLASS(Effect, Asset)
  public:
    int howMany = 1;
    std::shared_ptr<Effect> next;
    PrefabRef<> spawn;
    int loadedCalls = 0;  // not a field
    static void describe(ClassBuilder<Effect>& c);

  protected:
    void onLoaded() override { ++loadedCalls; }
};

class EffectList : public Asset {
    CG_CLASS(EffectList, Asset)
  public:
    std::vector<std::shared_ptr<Effect>> effects;
    std::vector<Count> counts;
    static void describe(ClassBuilder<EffectList>& c);
};

class Skill;

class Base : public Behaviour {
    CG_CLASS(Base, Behaviour)
  public:
    std::string title;
    const std::string& Title() const { return title; }
    void setTitle(const std::string& t) { title = t; }
    int Secret() const { return secret; }
    static void describe(ClassBuilder<Base>& c);

  private:
    int secret = 7;
};

class Piece : public Base {
    CG_CLASS(Piece, Base)
  public:
    int power = 0;
    float speed = 1;
    bool flying = false;
    Side side = Side::Left;
    Vec2i cell;
    Color tint;
    Count uses;
    std::vector<int> numbers;
    std::vector<Link> links;
    Weak<GameObject> anchor;
    Weak<Skill> skill;
    PrefabRef<Piece> upgrade;
    std::shared_ptr<Effect> effect;
    CallbackList onHit;
    int untracked = 0;  // not declared: clones keep the constructor's value

    static inline int awakeCount = 0;

    int Power() const { return power; }
    void setPower(int p) { power = p; }
    bool IsStrong() const { return power > 5; }
    static void describe(ClassBuilder<Piece>& c);

  protected:
    void awake() override { ++awakeCount; }
};

class Skill : public Behaviour {
    CG_CLASS(Skill, Behaviour)
  public:
    int damage = 0;
    Weak<Piece> owner;
    void hit(int n) { damage += n; }
    static void describe(ClassBuilder<Skill>& c);
};

// A component of the floors of a map: points at its own "Appearance" child.
class Tile : public Behaviour {
    CG_CLASS(Tile, Behaviour)
  public:
    int kind = 0;
    Weak<GameObject> appearance;
    static void describe(ClassBuilder<Tile>& c);
};

class AbstractPart : public Behaviour {
    CG_CLASS(AbstractPart, Behaviour)
  public:
    virtual void act() = 0;
};

// Derives from a declared class without declaring itself.
class Undeclared : public Skill {};

void registerContentTestClasses(ClassRegistry& registry);

}  // namespace cg::test

namespace cg {
template <>
struct EnumInfo<test::Side> {
    static constexpr std::string_view typeName = "Side";
    static constexpr EnumEntry<test::Side> entries[] = {
        {test::Side::Left, "Left"}, {test::Side::Right, "Right"}, {test::Side::Up, "Up"}};
};
}  // namespace cg
