/*
 * Declares by name the fields, properties and operations of the small test classes, and enters the
 * classes into a registry. The names given in the describe functions are the ones the JSON in the
 * content tests and the calls to getField and setField use, so renaming one here breaks those
 * tests. Members left out, such as loadedCalls and untracked, cannot be reached by name.
 */
#include "content_test_classes.h"

namespace cg::test {

CG_DEFINE_CLASS(Effect)
CG_DEFINE_CLASS(EffectList)
CG_DEFINE_CLASS(Base)
CG_DEFINE_CLASS(Piece)
CG_DEFINE_CLASS(Skill)
CG_DEFINE_CLASS(Tile)
CG_DEFINE_CLASS(AbstractPart)

void Effect::describe(ClassBuilder<Effect>& c) {
    c.field("howMany", &Effect::howMany).field("next", &Effect::next).field("spawn", &Effect::spawn);
}

void EffectList::describe(ClassBuilder<EffectList>& c) {
    c.field("effects", &EffectList::effects).field("counts", &EffectList::counts);
}

void Base::describe(ClassBuilder<Base>& c) {
    // Taking the address of secret compiles because describe is a member of Base, which may name
    // its private fields.
    c.field("title", &Base::title)
        .privateField("secret", &Base::secret)
        .property("Title", &Base::Title, &Base::setTitle);
}

void Piece::describe(ClassBuilder<Piece>& c) {
    // The order of these calls is the order in which the fields are listed, and a test relies on
    // power first and speed second. IsStrong is given no setter, which makes it read-only.
    c.field("power", &Piece::power)
        .field("speed", &Piece::speed)
        .field("flying", &Piece::flying)
        .field("side", &Piece::side)
        .field("cell", &Piece::cell)
        .field("tint", &Piece::tint)
        .field("uses", &Piece::uses)
        .field("numbers", &Piece::numbers)
        .field("links", &Piece::links)
        .field("anchor", &Piece::anchor)
        .field("skill", &Piece::skill)
        .field("upgrade", &Piece::upgrade)
        .field("effect", &Piece::effect)
        .field("onHit", &Piece::onHit)
        .property("Power", &Piece::Power, &Piece::setPower)
        .property("IsStrong", &Piece::IsStrong);
}

void Skill::describe(ClassBuilder<Skill>& c) {
    c.field("damage", &Skill::damage).field("owner", &Skill::owner).operation("hit", &Skill::hit);
}

void Tile::describe(ClassBuilder<Tile>& c) {
    c.field("kind", &Tile::kind).field("appearance", &Tile::appearance);
}

void registerContentTestClasses(ClassRegistry& registry) {
    // Brings in the platform's own classes, so content can also name components such as
    // SpriteRenderer.
    registerPlatformClasses(registry);
    for (const ClassInfo* c :
         {&Effect::staticClass(), &EffectList::staticClass(), &Base::staticClass(), &Piece::staticClass(),
          &Skill::staticClass(), &Tile::staticClass(), &AbstractPart::staticClass()})
        registry.add(*c);
}

}  // namespace cg::test
