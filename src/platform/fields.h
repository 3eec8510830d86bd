#pragma once
// Named values: FieldInfo describes one field of a class or a record (its name, kind, declaring
// class, whether it is private, its place in declaration order) and reaches the member of a given
// object; PropertyInfo describes one property (a getter and an optional setter). Both are declared
// once, next to the class, in its `describe` (see class_info.h and record_info.h).
//
// A number field may carry its authored domain (`.range(min, max)` after `.field(...)`): content
// outside it is a problem naming the field. Checks over several fields of one object (a minimum
// not above its maximum, names that must exist) are the class's or record's `check`s: they report
// through a FieldReport.
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/kind.h"
#include "platform/object.h"

namespace cg {

class RecordInfo;

// Where checks of authored values report: a problem about one field (its name, or a path inside it
// such as "persistentList[2].value").
class FieldReport {
  public:
    virtual ~FieldReport() = default;
    virtual void fieldProblem(std::string_view field, std::string message) = 0;
};

// The values an authored number may take, both ends included.
struct NumberRange {
    double min;
    double max;
};

// A check (for `.check`) that the field `minName` is not above the field `maxName`; the problem
// is reported at the minimum with the game's own message and both values.
template <typename T, typename M>
auto minNotAboveMax(std::string_view minName, M T::*min, std::string_view maxName, M T::*max) {
    return [=](const T& self, FieldReport& report) {
        if (self.*min > self.*max)
            report.fieldProblem(minName, "最小值不能大于最大值 (" + std::string(minName) + " " +
                                             std::to_string(self.*min) + ", " + std::string(maxName) + " " +
                                             std::to_string(self.*max) + ")");
    };
}

class FieldInfo {
  public:
    const std::string& name() const { return name_; }
    const Kind& kind() const { return *kind_; }
    // The class (or, for a record's field, the record) that declares the field.
    const ClassInfo* declaringClass() const { return class_; }
    const RecordInfo* declaringRecord() const { return record_; }
    std::string_view declaringName() const;
    bool isPrivate() const { return private_; }
    std::size_t order() const { return order_; }  // place among the declaring class's own fields
    const std::optional<NumberRange>& range() const { return range_; }
    void setRange(NumberRange range) { range_ = range; }

    // Reads the member of `owner` from content; a number outside the field's range is an error
    // saying so (the reader records it at the field's path).
    void readFromContent(void* owner, const Json& json, ContentReader& reader) const;

    // The member inside `owner`. For a class's field `owner` is the object as Object*; for a
    // record's field it is the record itself.
    void* address(void* owner) const { return access_(*this, owner); }
    const void* address(const void* owner) const { return access_(*this, const_cast<void*>(owner)); }

    // The field of an object (a behaviour or data asset whose class declares or inherits it).
    Value get(const Object& object) const { return kind_->get(address(static_cast<const void*>(&object))); }
    void set(Object& object, const Value& value) const {
        kind_->set(address(static_cast<void*>(&object)), value);
    }

    // Used by the builders.
    template <typename Root, typename C, typename M>
    static FieldInfo make(std::string_view name, M C::*member, bool isPrivate) {
        static_assert(HasFieldKind<M>, "this member type has no FieldKind: it cannot be a field");
        static_assert(sizeof(member) <= sizeof(member_), "member pointer too large");
        FieldInfo f;
        f.name_ = name;
        f.kind_ = &kindOf<M>();
        f.private_ = isPrivate;
        std::memcpy(f.member_, &member, sizeof(member));
        f.access_ = &FieldInfo::access<Root, C, M>;
        return f;
    }

  private:
    friend class ClassInfo;
    friend class RecordInfo;
    using Access = void* (*)(const FieldInfo&, void*);

    template <typename Root, typename C, typename M>
    static void* access(const FieldInfo& f, void* owner) {
        M C::*member;
        std::memcpy(&member, f.member_, sizeof(member));
        return &(static_cast<C*>(static_cast<Root*>(owner))->*member);
    }

    std::string name_;
    const Kind* kind_ = nullptr;
    const ClassInfo* class_ = nullptr;
    const RecordInfo* record_ = nullptr;
    bool private_ = false;
    std::size_t order_ = 0;
    std::optional<NumberRange> range_;
    Access access_ = nullptr;
    alignas(std::max_align_t) unsigned char member_[16] = {};
};

class PropertyInfo {
  public:
    using Getter = std::function<Value(const Object&)>;
    using Setter = std::function<void(Object&, const Value&)>;

    PropertyInfo(std::string name, const Kind* kind, Getter getter, Setter setter)
        : name_(std::move(name)), kind_(kind), getter_(std::move(getter)), setter_(std::move(setter)) {}

    const std::string& name() const { return name_; }
    // The kind of the property's type; nullptr when that type has no FieldKind (an object list, say).
    const Kind* kind() const { return kind_; }
    const ClassInfo* declaringClass() const { return class_; }
    bool isReadOnly() const { return !setter_; }

    Value get(const Object& object) const { return getter_(object); }
    // A read-only property is an error naming the class and the property.
    void set(Object& object, const Value& value) const;

  private:
    friend class ClassInfo;
    std::string name_;
    const Kind* kind_;
    const ClassInfo* class_ = nullptr;
    Getter getter_;
    Setter setter_;
};

}  // namespace cg
