/*
 * Checks the layer that reaches fields and properties of declared classes by name, on the Piece,
 * Skill and Base test classes. Values pass through Value in both directions, and a wrong name or
 * an unfitting value raises a GameError. The later tests look at what a field's kind tells about
 * its type, including how list elements are reached, and at the registry that maps names to
 * classes. Objects are made directly, without an engine or content files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_test_classes.h"

namespace cg::test {
namespace {

std::vector<std::string> names(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> out;
    for (const FieldInfo* f : fields) out.push_back(f->name());
    return out;
}

TEST(NamedValues, FieldsKeepDeclarationOrderOwnClassFirstThenBases) {
    const ClassInfo& piece = Piece::staticClass();
    auto all = names(piece.fields());
    // Fatal, because end() - 2 below needs at least two names to step back over.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.front(), "power");
    // Base declares title and then secret, so its two fields close the list in that same order.
    EXPECT_EQ((std::vector<std::string>(all.end() - 2, all.end())),
              (std::vector<std::string>{"title", "secret"}));
    EXPECT_EQ(piece.ownFields()[1].name(), "speed");
    EXPECT_EQ(piece.ownFields()[1].order(), 1u);

    // Looked up through Piece but declared by Base, so the search covers base classes and the
    // field still names its true owner.
    const FieldInfo& secret = piece.field("secret");
    EXPECT_TRUE(secret.isPrivate());
    EXPECT_EQ(secret.declaringClass(), &Base::staticClass());
    EXPECT_EQ(secret.declaringName(), "Base");
    EXPECT_FALSE(piece.field("power").isPrivate());
    EXPECT_EQ(piece.field("power").declaringClass(), &Piece::staticClass());
}

TEST(NamedValues, ReadAndWriteByNameThroughValues) {
    Piece p;
    setField(p, "power", Value(4));
    setField(p, "side", Value("Up"));  // an enumeration takes a value name or its number
    setField(p, "title", Value("knight"));
    setField(p, "cell", Value(Vec2i{2, 3}));
    EXPECT_EQ(p.power, 4);
    EXPECT_EQ(p.side, Side::Up);
    // Reading an enumeration gives its number and not the name it was set with: Up is 5.
    EXPECT_EQ(getField(p, "side"), Value(5));
    EXPECT_EQ(getField(p, "title"), Value("knight"));
    EXPECT_EQ(getField(p, "secret"), Value(7));  // private fields are named values too
    EXPECT_EQ(getField(p, "cell"), Value(Vec2i{2, 3}));
    EXPECT_EQ(getProperty(p, "Power"), Value(4));
    setProperty(p, "Power", Value(9));
    // IsStrong is worked out from power, and the 9 just written is above its limit of 5.
    EXPECT_EQ(getProperty(p, "IsStrong"), Value(true));
    setProperty(p, "Title", Value("boss"));  // a property of the base class
    EXPECT_EQ(p.title, "boss");

    Skill s;
    GameObject holder;
    setField(s, "owner", Value(&p));
    EXPECT_EQ(s.owner.get(), &p);
    EXPECT_THROW(setField(s, "owner", Value(&holder)), GameError);  // not a Piece
    // The number 3 lies between Right (1) and Up (5); the values have gaps, so a simple range
    // check would let it through.
    EXPECT_THROW(setField(p, "side", Value(3)), GameError);         // no such value
}

TEST(NamedValues, MissingNamesAreErrorsNamingTheClassAndTheName) {
    Piece p;
    // Turns the raised error into its text, so that each case is one comparison. A call that
    // raises nothing gives "no error" and fails that comparison with a readable message.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const GameError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { getField(p, "powr"); }), "class Piece has no field powr");
    EXPECT_EQ(message([&] { getProperty(p, "Speed"); }), "class Piece has no property Speed");
    EXPECT_EQ(message([&] { setProperty(p, "IsStrong", Value(true)); }),
              "property IsStrong of class Piece is read-only");
    EXPECT_EQ(message([&] { getField(p, "numbers"); }), "a list of int has no single value");
    // findField answers an undeclared name with null, where getField raises an error.
    EXPECT_EQ(Piece::staticClass().findField("untracked"), nullptr);
}

TEST(NamedValues, KindsDescribeTheirValuesForLaterWriters) {
    const ClassInfo& piece = Piece::staticClass();
    struct Case {
        const char* field;
        KindCategory category;
        std::string name;
    };
    std::vector<Case> cases = {
        {"power", KindCategory::Number, "int"},
        {"speed", KindCategory::Number, "float"},
        {"flying", KindCategory::Bool, "bool"},
        {"title", KindCategory::Text, "text"},
        {"side", KindCategory::Enum, "Side"},
        {"cell", KindCategory::Record, "Vec2i"},
        {"uses", KindCategory::Record, "Count"},
        {"numbers", KindCategory::List, "list of int"},
        {"anchor", KindCategory::ObjectRef, "object reference"},
        {"skill", KindCategory::ObjectRef, "reference to Skill"},
        {"upgrade", KindCategory::Template, "template of Piece"},
        {"effect", KindCategory::Asset, "data asset Effect"},
        {"onHit", KindCategory::Callbacks, "callback list"},
    };
    for (const Case& c : cases) {
        const Kind& k = piece.field(c.field).kind();
        EXPECT_EQ(k.category(), c.category) << c.field;
        EXPECT_EQ(k.name(), c.name) << c.field;
    }
    EXPECT_TRUE(piece.field("power").kind().isIntegral());
    EXPECT_FALSE(piece.field("speed").kind().isIntegral());
    ASSERT_EQ(piece.field("side").kind().enumValues().size(), 3u);
    // Index 2 is the position in the list of entries, while the value stored there is 5.
    EXPECT_EQ(piece.field("side").kind().enumValues()[2].value, 5);
    const RecordInfo* cell = piece.field("cell").kind().record();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->fields()[0].name(), "m_X");  // the base archive's names for a grid cell
    EXPECT_EQ(piece.field("numbers").kind().element()->name(), "int");
    EXPECT_EQ(piece.field("effect").kind().targetClass(), &Effect::staticClass());
    EXPECT_TRUE(piece.field("links").kind().hasReferences());  // a list of records holding references
    // Count holds just a bool and an int, whereas Link, inside links, has a weak reference to an
    // object.
    EXPECT_FALSE(piece.field("uses").kind().hasReferences());

    // Lists are reachable element by element.
    Piece p;
    p.numbers = {4, 5};
    const FieldInfo& numbers = piece.field("numbers");
    // The kind works on bare addresses: numbers gives the address of the vector inside p, at gives
    // that of one element, and the element's kind reads it as a Value.
    const void* list = numbers.address(static_cast<const Object*>(&p));
    ASSERT_EQ(numbers.kind().size(list), 2u);
    EXPECT_EQ(numbers.kind().element()->get(numbers.kind().at(list, 1)), Value(5));
}

TEST(NamedValues, RegistryFindsClassesByNameAndRefusesTwoOfOneName) {
    ClassRegistry registry;
    registerContentTestClasses(registry);
    registry.add(Piece::staticClass());  // again: nothing happens
    EXPECT_EQ(registry.find("Piece"), &Piece::staticClass());
    EXPECT_EQ(registry.find("SpriteRenderer")->name(), "SpriteRenderer");
    EXPECT_EQ(registry.find("Nope"), nullptr);
    // A second ClassInfo that shares only the name. Adding the same object again is accepted, so
    // the registry has to compare identity as well as the name. Being static, this one outlives
    // the registry.
    static const ClassInfo impostor("Piece", &Behaviour::staticClass(), nullptr);
    EXPECT_THROW(registry.add(impostor), GameError);
}

}  // namespace
}  // namespace cg::test
