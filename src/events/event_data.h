#pragma once
// EventData: the base of every event record, whether announced on the notifier or handed to the
// calculators. Records declare their named values the way data assets do (CG_CLASS in the class,
// CG_DEFINE_CLASS in a .cpp, an optional `describe` listing fields and properties), so that
// conditions and effects can read a record's values by name:
//
//   getField(record, "Damage"), getProperty(record, "Attacker")
//
// The records themselves are defined with the events' raisers. A record is made fresh for each
// occurrence and shared by reference with every listener of it; nothing of it is saved.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/class_info.h"
#include "platform/object.h"

namespace cg {

// A piece an event is about, named so that a calculator that answers only for its owner can be
// passed over without being asked (battle/rules/calculaters.h).
enum class EventSubject : std::uint8_t { MovingPiece, MoveDestOccupant, PutCard, PutDestOccupant };

class EventData : public Object {
  public:
    static const ClassInfo& staticClass() {
        static const ClassInfo info("EventData", nullptr, nullptr);
        return info;
    }
    virtual const ClassInfo& classInfo() const { return staticClass(); }
    std::string_view className() const { return classInfo().name(); }
    virtual std::string_view recordName() const { return className(); }
    // The instance id of the subject (0 when there is none or it is gone), or nothing when
    // records of this kind have no such subject.
    virtual std::optional<std::uint64_t> subjectId(EventSubject) const { return std::nullopt; }
};

}  // namespace cg
