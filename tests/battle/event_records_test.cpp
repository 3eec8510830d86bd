/*
 * Checks the records that travel with events: their starting values, their small helpers, access
 * to their members by name, and the table that gives each event key its record class and channel.
 * Records refer to pieces weakly, so several tests destroy a piece and expect the record to read
 * as nothing afterwards. Tests that need live pieces use the engine fixture; those for the key
 * table and the enum numbers need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/events/event_key_records.h"
#include "battle/events/event_records.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

// Returns the message of a GameError, or the marker "no error" when nothing is thrown. Callers
// either compare with the marker or search for a word it does not contain, so a call that wrongly
// succeeds fails both ways. Exceptions of other types pass through and fail the test.
std::string errorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const GameError& e) {
        return e.what();
    }
    return "no error";
}

class EventRecordsTest : public EngineTest {
  protected:
    // A bare object with the behaviour on it, made without a template, a grid or a battle.
    NotFloor& piece(std::string name) { return makeObject(std::move(name)).addBehaviour<NotFloor>(); }
};

TEST_F(EventRecordsTest, AnotherToucherIsThePartnerOfEitherToucherAndNothingOtherwise) {
    NotFloor& a = piece("A");
    NotFloor& b = piece("B");
    NotFloor& stranger = piece("Stranger");
    TouchEvent touch;
    touch.Toucher1 = &a;
    touch.Toucher2 = &b;
    EXPECT_EQ(touch.getAnotherToucher(&a), &b);
    EXPECT_EQ(touch.getAnotherToucher(&b), &a);
    EXPECT_EQ(touch.getAnotherToucher(&stranger), nullptr);
    EXPECT_EQ(touch.getAnotherToucher(nullptr), nullptr);

    // A record with one toucher unset: asking for nothing must not match the empty side.
    TouchEvent half;
    half.Toucher1 = &a;
    EXPECT_EQ(half.getAnotherToucher(nullptr), nullptr);
    EXPECT_EQ(half.getAnotherToucher(&a), nullptr);

    // The partner of a toucher whose partner is gone is nothing.
    engine->destroyImmediate(b.gameObject());
    // `a` still matches the first toucher, but the weak reference to its partner now reads as
    // null.
    EXPECT_EQ(touch.getAnotherToucher(&a), nullptr);
}

TEST_F(EventRecordsTest, AddBeAttackerAppendsInOrderAndIgnoresNothing) {
    NotFloor& a = piece("A");
    NotFloor& b = piece("B");
    NotFloor& gone = piece("Gone");
    // The weak reference is taken while the piece is alive, so after the destruction it is an
    // expired reference, a different case from the plain nullptr passed below.
    Weak<NotFloor> goneRef = &gone;
    engine->destroyImmediate(gone.gameObject());

    AttackEvent attack;
    attack.addBeAttacker(&a);
    attack.addBeAttacker(nullptr);
    attack.addBeAttacker(goneRef);
    attack.addBeAttacker(&b);
    attack.addBeAttacker(&a);  // the same piece twice is kept twice: the attack says who it hits
    // Of the five calls the null and the expired reference are skipped, which leaves a, b, a.
    ASSERT_EQ(attack.BeAttackers.size(), 3u);
    EXPECT_EQ(attack.BeAttackers[0].get(), &a);
    EXPECT_EQ(attack.BeAttackers[1].get(), &b);
    EXPECT_EQ(attack.BeAttackers[2].get(), &a);
}

TEST_F(EventRecordsTest, RecordsStartAsTheTextSays) {
    // The flag starts true, so a touch record that no listener changes keeps it set.
    EXPECT_TRUE(TouchEvent().IsAllowDestNotFloorGoToOriFloor);
    EXPECT_TRUE(AttackEvent().BeAttackers.empty());
    EXPECT_TRUE(PutCardSuccessInfo().OtherReason);

    NotFloor& flyer = piece("Flyer");
    NotFloorFly fly(&flyer, {2, 3}, Directions::Left);
    // The single cell passed in fills both the origin and the current position, as the flight has
    // not moved yet.
    EXPECT_EQ(fly.from, (Vec2i{2, 3}));
    EXPECT_EQ(fly.NowIntPosition, (Vec2i{2, 3}));
    EXPECT_EQ(fly.Direction, Directions::Left);
    EXPECT_TRUE(fly.FlyToucheders.empty());
}

TEST_F(EventRecordsTest, FieldsAreReadAndWrittenByName) {
    AttackEvent attack;
    attack.Damage = 3;
    attack.AttackRange = AttackRanges::Spear;
    // Access goes through the base type on purpose: code that holds only an EventData must still
    // reach the fields of the actual record.
    const EventData& base = attack;
    EXPECT_EQ(base.classInfo().name(), "AttackEvent");
    EXPECT_TRUE(base.classInfo().isA(EventData::staticClass()));
    EXPECT_EQ(getField(base, "Damage"), Value(3));
    EXPECT_EQ(getField(base, "AttackRange"), Value(AttackRanges::Spear));
    setField(attack, "ReverseDamage", Value(4));
    EXPECT_EQ(attack.ReverseDamage, 4);

    GridMoveEvent move;
    move.From = {1, 2};
    EXPECT_EQ(getField(move, "From"), Value(Vec2i{1, 2}));

    DataChangeEvent change;
    NotFloor& p = piece("P");
    change.OfWho = &p;
    setField(change, "FreshValue", Value(7));
    EXPECT_EQ(change.FreshValue, 7);
    EXPECT_EQ(getField(change, "OfWho").toObject(), &p);

    WaveEvent wave;
    // Lookup is by exact string, so the field's unusual spelling has to be repeated as it stands.
    wave.CurrrentWaveOrder = 2;
    EXPECT_EQ(getField(wave, "CurrrentWaveOrder"), Value(2));

    // A misspelt name must throw and appear in the message, not read as an empty value.
    EXPECT_NE(errorText([&] { getField(attack, "Damagee"); }).find("Damagee"), std::string::npos);
}

TEST_F(EventRecordsTest, ReferencesReadByNameAsTheObjectOrNothing) {
    NotFloor& attacker = piece("Attacker");
    AttackEvent attack;
    // An unset reference reads as a null value instead of throwing, so a script-like reader can
    // test for it.
    EXPECT_TRUE(getProperty(attack, "Attacker").isNull());
    attack.Attacker = &attacker;
    EXPECT_EQ(getProperty(attack, "Attacker").toObject(), &attacker);

    Floor& floor = makeObject("Floor").addBehaviour<Floor>();
    CalculateMoveEnergyCostData cost;
    cost.DestFloor = &floor;
    EXPECT_EQ(getProperty(cost, "DestFloor").toObject(), &floor);
    EXPECT_TRUE(getProperty(cost, "FromFloor").isNull());

    // Read-only: listeners change the numbers of a record, not who it is about.
    EXPECT_NE(errorText([&] { setProperty(attack, "Attacker", Value()); }), "no error");

    // A piece that is gone reads as nothing.
    engine->destroyImmediate(attacker.gameObject());
    EXPECT_TRUE(getProperty(attack, "Attacker").isNull());
}

TEST_F(EventRecordsTest, PutVerdictFieldsAreReachableThroughTheCostRecord) {
    CalculatePutEnergyCostData data;
    // SuccessInfo is a record held inside another, so reaching OtherReason takes two steps: the
    // outer field's kind gives the inner class description, and the outer field's address gives
    // the place the inner one is counted from.
    const FieldInfo& info = data.classInfo().field("SuccessInfo");
    ASSERT_NE(info.kind().record(), nullptr);
    const FieldInfo& otherReason = info.kind().record()->field("OtherReason");
    // The cast fixes which base the address is counted from, since an untyped pointer no longer
    // says which part of the object it points to.
    void* successInfo = info.address(static_cast<Object*>(&data));
    otherReason.kind().set(otherReason.address(successInfo), Value(false));
    // Read back through the C++ member, which proves that the write by name reached the record
    // itself and not a copy.
    EXPECT_FALSE(data.SuccessInfo.OtherReason);
}

TEST(EventKeyRecords, EachKeyNamesItsRecordAndChannel) {
    struct Case {
        EventEnums key;
        std::string_view record;
        EventChannel channel;
    };
    // Key and record names need not match, and one record can serve several keys over different
    // channels: DC_Power and CalculatePowerChange both carry a DataChangeEvent, the first over
    // Notifier, the second over Calculater.
    const Case cases[] = {
        {EventEnums::TurnEndEvent, "TurnEndEvent", EventChannel::Notifier},
        {EventEnums::SetAttackGoalEventEvent, "SetAttackGoalEvent", EventChannel::Calculater},
        {EventEnums::DC_Power, "DataChangeEvent", EventChannel::Notifier},
        {EventEnums::DC_RecoverPower, "DataChangeEvent", EventChannel::Notifier},
        {EventEnums::CalculatePowerChange, "DataChangeEvent", EventChannel::Calculater},
        {EventEnums::AfterTouchEvent, "TouchEvent", EventChannel::Notifier},
        {EventEnums::OnNotFloorFlyTouch, "NotFloorFly", EventChannel::Notifier},
        {EventEnums::OnBackToStageDeck, "BackToStageDeckEventData", EventChannel::Notifier},
        {EventEnums::PutEnergyChange, "GlobalValueChange", EventChannel::Notifier},
        {EventEnums::OnLogicLeave, "LogicLeaveGridEvent", EventChannel::Calculater},
        {EventEnums::OnGameStart, "OnGameStartEvent", EventChannel::Notifier},
    };
    for (const Case& c : cases) {
        const EventKeyRecord& entry = eventKeyRecord(c.key);
        // An assertion, not an expectation, because the next line dereferences the record.
        ASSERT_NE(entry.record, nullptr) << enumName(c.key);
        EXPECT_EQ(entry.record->name(), c.record) << enumName(c.key);
        EXPECT_EQ(entry.channel, c.channel) << enumName(c.key);
    }
    // The one key without a record class; its channel is Group, so readers of the table must allow
    // for a null record.
    EXPECT_EQ(eventKeyRecord(EventEnums::OnLeaveBattleField).record, nullptr);
    EXPECT_EQ(eventKeyRecord(EventEnums::OnLeaveBattleField).channel, EventChannel::Group);
    // Every other key has a record class.
    for (const auto& e : EnumInfo<EventEnums>::entries)
        if (e.value != EventEnums::OnLeaveBattleField) {
            ASSERT_NE(eventKeyRecord(e.value).record, nullptr) << e.name;
            EXPECT_TRUE(eventKeyRecord(e.value).record->isA(EventData::staticClass())) << e.name;
        }
    // Numbers that belong to no key must throw instead of yielding some entry, and the message
    // names the number asked for.
    EXPECT_NE(errorText([] { eventKeyRecord(static_cast<EventEnums>(35)); }).find("35"), std::string::npos);
    EXPECT_NE(errorText([] { eventKeyRecord(static_cast<EventEnums>(-1)); }), "no error");
}

TEST(RecordEnums, NumbersAreFixed) {
    // Inserting or reordering enumerators shifts these numbers and fails here. Lookup by name is
    // checked separately, because it would survive such a shift.
    EXPECT_EQ(static_cast<int>(DataChangeTypes::Power), 0);
    EXPECT_EQ(static_cast<int>(DataChangeTypes::GridPosition), 1);
    EXPECT_EQ(static_cast<int>(DataChangeTypes::RecoverPower), 2);
    EXPECT_EQ(static_cast<int>(DataChangeTypes::MoveEnergy), 3);
    EXPECT_EQ(static_cast<int>(DataChangeTypes::ExtraValue), 4);
    EXPECT_EQ(static_cast<int>(DataChangeTypes::UseTimes), 5);
    EXPECT_EQ(enumFromName<DataChangeTypes>("UseTimes"), DataChangeTypes::UseTimes);
    EXPECT_EQ(static_cast<int>(AttackRanges::Single), 0);
    EXPECT_EQ(static_cast<int>(AttackRanges::Around), 3);
    EXPECT_EQ(enumFromName<AttackRanges>("Broadsword"), AttackRanges::Broadsword);
}

}  // namespace
}  // namespace cg::test
