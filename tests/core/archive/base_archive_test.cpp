/*
 * Checks the generic saving and restoring of objects through their described fields.
 * getBaseArchive walks the fields of a class and turns the supported kinds into texts or nested
 * records; initializeByBaseArchive matches the keys of a record to fields and converts the values
 * back. The test classes form a hierarchy with private, hidden and unsupported fields, so that the
 * choice of fields is tested along with the conversions. Nested data assets are restored as copies
 * of stored assets, which is why the fixture sets up the resource loader with two small files.
 */
#include "core/archive/base_archive.h"

#include <gtest/gtest.h>

#include "core/archive/archivable_asset.h"
#include "core/archive/archive_field_kind.h"
#include "core/enums/camps.h"
#include "core/int_bool.h"
#include "core/resource_loader.h"
#include "core/times_int.h"
#include "platform/asset.h"
#include "platform/behaviour.h"
#include "platform/callback_list.h"
#include "platform/color.h"
#include "platform/prefab_ref.h"
#include "support/error_text.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// A data asset that saves itself (as the game's data assets do): its base archive, which holds
// its own name under "prefabName".
class Knob : public Asset, public ArchivableAsset {
    CG_CLASS(Knob, Asset)
  public:
    // On restore this text tells which stored asset to copy, so a saved record without it is
    // refused.
    std::string prefabName;
    int turns = 0;
    Archive getArchive() const override { return getBaseArchive(*this); }
    void initializeByArchive(const Archive& archive) override { initializeByBaseArchive(*this, archive); }
    static void describe(ClassBuilder<Knob>& c) {
        c.field("prefabName", &Knob::prefabName).field("turns", &Knob::turns);
    }
};
CG_DEFINE_CLASS(Knob)

// A data asset without an archive of its own.
class Plain : public Asset {
    CG_CLASS(Plain, Asset)
  public:
    // There is no prefabName field here, yet the saved record ends with one, Plain1 in the tests
    // below. It has to be added from outside the described fields, or the asset could not be found
    // again.
    int level = 1;
    static void describe(ClassBuilder<Plain>& c) { c.field("level", &Plain::level); }
};
CG_DEFINE_CLASS(Plain)

class Gadget : public Behaviour {
    CG_CLASS(Gadget, Behaviour)
  public:
    int baseCount = 0;
    // Public in C++ so that the tests can set and check it, but described with privateField, and
    // that description is what saving and restoring go by.
    int baseSecret = 0;
    std::string label;
    static void describe(ClassBuilder<Gadget>& c) {
        c.field("baseCount", &Gadget::baseCount)
            .privateField("baseSecret", &Gadget::baseSecret)
            .field("label", &Gadget::label);
    }
};
CG_DEFINE_CLASS(Gadget)

// One field of every kind; the last two are saved although one is private (it is its own) and
// the other hides the base's field of the same name.
class Widget : public Gadget {
    CG_CLASS(Widget, Gadget)
  public:
    int count = 0;
    float ratio = 0;
    double weight = 0;
    bool flag = false;
    Camps camp = Camps::Player;
    Vec2i cell;
    Color tint;
    TimesInt uses;
    IntBool choice;
    std::string text;
    std::shared_ptr<Knob> knob;
    std::shared_ptr<Plain> plain;
    std::shared_ptr<Knob> noKnob;
    Archive notes;
    std::vector<int> numbers;
    Weak<GameObject> anchor;
    PrefabRef<> spawn;
    CallbackList onHit;
    int secret = 0;
    // Described under the name label, the same as the base class's field, so one key in the record
    // stands for two members and the derived one must win.
    std::string ownLabel;
    static void describe(ClassBuilder<Widget>& c) {
        c.field("count", &Widget::count)
            .field("ratio", &Widget::ratio)
            .field("weight", &Widget::weight)
            .field("flag", &Widget::flag)
            .field("camp", &Widget::camp)
            .field("cell", &Widget::cell)
            .field("tint", &Widget::tint)
            .field("uses", &Widget::uses)
            .field("choice", &Widget::choice)
            .field("text", &Widget::text)
            .field("knob", &Widget::knob)
            .field("plain", &Widget::plain)
            .field("noKnob", &Widget::noKnob)
            .field("notes", &Widget::notes)
            .field("numbers", &Widget::numbers)
            .field("anchor", &Widget::anchor)
            .field("spawn", &Widget::spawn)
            .field("onHit", &Widget::onHit)
            .privateField("secret", &Widget::secret)
            .field("label", &Widget::ownLabel);
    }
};
CG_DEFINE_CLASS(Widget)

class BaseArchiveTest : public ::testing::Test {
  protected:
    // Both files must exist and their classes be registered before the loader starts, since the
    // files name their classes as text. Widget and Gadget need no registration here because the
    // tests construct them directly.
    BaseArchiveTest() {
        classes.add(Knob::staticClass());
        classes.add(Plain::staticClass());
        writeFile(dir / "Data/Knob1.json", R"({"class": "Knob", "prefabName": "Knob1", "turns": 1})");
        writeFile(dir / "Data/Plain1.json", R"({"class": "Plain", "level": 1})");
        ResourceLoader::initialize(classes, {dir.path()});
    }
    // The loader is global state that was set up from this fixture's members. The destructor body
    // runs before those members are destroyed, so the loader is shut down while the registry and
    // the directory still exist.
    ~BaseArchiveTest() override { ResourceLoader::shutdown(); }

    // A widget with a value in every field, holding run-time copies of the stored assets.
    void fill(Widget& w) {
        w.count = 3;
        w.ratio = 0.5f;
        w.weight = 0.1;
        w.flag = true;
        w.camp = Camps::Enemy;
        w.cell = {2, 0};
        w.tint = {1, 0.5f, 0, 1};
        w.uses = {true, 3};
        // The false choice is held as the number -1, which is what the saved record shows.
        w.choice = IntBool(false);
        w.text = "骑士";
        // The stored asset is shared by all who ask the loader for it, so it is cloned before
        // turns is changed. The restore test relies on the stored copy still having turns 1.
        w.knob = cloneAsset(*ResourceLoader::getDataAsset<Knob>("Knob1"));
        w.knob->turns = 4;
        w.plain = cloneAsset(*ResourceLoader::getDataAsset<Plain>("Plain1"));
        w.plain->level = 2;
        w.notes.Add("a", "1");
        w.notes.Add("n", 3);
        w.notes.Add("b", Archive());
        w.numbers = {1, 2};
        w.secret = 9;
        w.ownLabel = "own";
        w.baseCount = 5;
        w.baseSecret = 7;
        w.label = "base";
    }

    ClassRegistry classes;
    TempDir dir;
};

TEST_F(BaseArchiveTest, SavesOwnFieldsThenPublicBaseFieldsByKind) {
    Widget w;
    fill(w);
    // Some fields leave no key at all: the null knob, the number list, the object and prefab
    // references and the callback list. The base's baseSecret is missing as a private field of
    // another class, and its label because the derived field already took that key. The nested
    // notes keep n as a bare 3, since an archive is inserted unchanged and not turned into texts.
    EXPECT_EQ(getBaseArchive(w).toJson(),
              R"({"count":"3","ratio":"0.5","weight":"0.1","flag":"True","camp":"Enemy",)"
              R"("cell":{"m_X":"2","m_Y":"0"},"tint":{"r":"1","g":"0.5","b":"0","a":"1"},)"
              R"("uses":{"isInfinite":"True","intValue":"3"},"choice":{"value":"-1"},"text":"骑士",)"
              R"("knob":{"prefabName":"Knob1","turns":"4"},"plain":{"level":"2","prefabName":"Plain1"},)"
              R"("notes":{"a":"1","n":3,"b":{}},"secret":"9","label":"own","baseCount":"5"})");

    // The class passed decides what is its own: as a Gadget, the private base field is saved.
    EXPECT_EQ(getBaseArchive(w, Gadget::staticClass()).toJson(),
              R"({"baseCount":"5","baseSecret":"7","label":"base"})");
    // A value outside the enumeration's table is saved as its number.
    w.camp = static_cast<Camps>(7);
    EXPECT_EQ(getBaseArchive(w).get<std::string>("camp"), "7");
}

TEST_F(BaseArchiveTest, RestoresEveryKindThroughTheText) {
    Widget saved;
    fill(saved);
    // Going through the text matters: it turns the bare scalars into texts, which is the form a
    // real saved record has when it is loaded.
    Archive record = Archive::jsonToArchive(getBaseArchive(saved).toJson());
    record.Add("baseSecret", "99");  // private in the base class: not considered
    record.Add("nothing", "1");      // names no field

    Widget w;
    initializeByBaseArchive(w, record);
    EXPECT_EQ(w.count, 3);
    EXPECT_EQ(w.ratio, 0.5f);
    EXPECT_EQ(w.weight, 0.1);
    EXPECT_TRUE(w.flag);
    EXPECT_EQ(w.camp, Camps::Enemy);
    EXPECT_EQ(w.cell, (Vec2i{2, 0}));
    EXPECT_EQ(w.tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(w.uses.isInfinite);
    EXPECT_EQ(w.uses.intValue, 3);
    EXPECT_EQ(w.choice.value, -1);
    EXPECT_EQ(w.text, "骑士");
    EXPECT_EQ(w.secret, 9);
    EXPECT_EQ(w.ownLabel, "own");
    // The record's label went to the derived field of that name, so the hidden base field keeps
    // its default and the saved text base is lost.
    EXPECT_EQ(w.label, "");
    EXPECT_EQ(w.baseCount, 5);
    EXPECT_EQ(w.baseSecret, 0);
    // Fields of unsupported kinds are not in the record, so they stay as the new object had them.
    EXPECT_TRUE(w.numbers.empty());
    EXPECT_EQ(w.noKnob, nullptr);
    // Archives are taken as they are (after the text, every scalar is a text).
    EXPECT_EQ(w.notes.toJson(), R"({"a":"1","n":"3","b":{}})");

    // Data assets become new run-time copies of the stored asset, restored from the record.
    auto storedKnob = ResourceLoader::getDataAsset<Knob>("Knob1");
    ASSERT_NE(w.knob, nullptr);
    EXPECT_NE(w.knob, storedKnob);
    EXPECT_EQ(w.knob->turns, 4);
    // The copy keeps the name of the stored asset it came from.
    EXPECT_EQ(w.knob->assetName(), "Knob1");
    EXPECT_EQ(storedKnob->turns, 1);
    ASSERT_NE(w.plain, nullptr);
    EXPECT_NE(w.plain, ResourceLoader::getDataAsset<Plain>("Plain1"));
    EXPECT_EQ(w.plain->level, 2);
}

TEST_F(BaseArchiveTest, RestoreConvertsTextsAndRejectsBadValues) {
    Widget w;
    initializeByBaseArchive(
        w, Archive::jsonToArchive(R"({"count":"7.9","camp":"2","flag":"true","cell":{"m_Y":"4"}})"));
    EXPECT_EQ(w.count, 7);
    // An enumeration can be restored from its name or from its number in text form, so 2 gives
    // Neutrality here. This pairs with saving values that have no name as numbers.
    EXPECT_EQ(w.camp, Camps::Neutrality);
    EXPECT_TRUE(w.flag);
    // The missing coordinate becomes 0 and only m_Y is taken from the record.
    EXPECT_EQ(w.cell, (Vec2i{0, 4}));

    struct Case {
        const char* record;
        const char* error;
    };
    for (Case c : {
             Case{R"({"count":"abc"})", "不能转换成int  value=abc"},
             Case{R"({"flag":"yes"})", "不能转换成bool  value=yes"},
             Case{R"({"camp":"Ally"})", "unknown value \"Ally\" of Camps"},
             Case{R"({"cell":"2"})", "不能转换成Archive  value=2"},
             Case{R"({"text":{}})", "不能转换成string  value=Archive"},
             Case{R"({"knob":{"turns":"1"}})", "the saved data asset Knob has no \"prefabName\""},
             Case{R"({"knob":{"prefabName":"Gone"}})",
                  "no data asset named Gone to restore a data asset Knob from"},
         }) {
        // A fresh target for each case keeps fields that an earlier case may have set out of the
        // next one.
        Widget target;
        EXPECT_EQ(errorOf([&] { initializeByBaseArchive(target, Archive::jsonToArchive(c.record)); }),
                  c.error)
            << c.record;
    }
}

TEST_F(BaseArchiveTest, RecordsOnTheirOwn) {
    // A plain value type can be turned into a record without being a field of some object, and
    // getRecord reads it back from under a key. A missing key gives the empty optional and no
    // error.
    Archive saved = getBaseArchive(TimesInt(false, 5));
    EXPECT_EQ(saved.toJson(), R"({"isInfinite":"False","intValue":"5"})");
    Archive holder;
    holder.Add("uses", saved);
    std::optional<TimesInt> back = getRecord<TimesInt>(holder, "uses");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, 5);
    EXPECT_FALSE(getRecord<TimesInt>(holder, "missing"));
}

}  // namespace
}  // namespace cg::test
