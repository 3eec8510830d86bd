#pragma once
// Plain records: small value structures (grid cells, colours, TimesInt, authored list entries)
// that content writes inline and that are copied, never shared. A record declares its fields once,
// next to the structure:
//
//   struct TimesInt {
//       bool isInfinite = false;
//       std::int32_t intValue = 0;
//       static void describe(RecordBuilder<TimesInt>& r) {
//           r.name("TimesInt").field("isInfinite", &TimesInt::isInfinite).field("intValue",
//           &TimesInt::intValue);
//       }
//   };
//
// A type that cannot carry the function gets a specialisation of RecordDescription<T> instead.
// In content a record is a JSON object of its fields; fields left out keep their defaults.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields.h"

namespace cg {

template <typename R>
class RecordBuilder;

class RecordInfo {
  public:
    using Describer = void (*)(RecordInfo&);
    explicit RecordInfo(Describer describe);
    RecordInfo(const RecordInfo&) = delete;
    RecordInfo& operator=(const RecordInfo&) = delete;

    std::string_view name() const { return name_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* findField(std::string_view name) const;
    // Like findField, but a missing name is an error naming the record and the name.
    const FieldInfo& field(std::string_view name) const;
    // Whether copying a record needs the clone map (some field refers to scene objects).
    bool hasReferences() const { return hasReferences_; }

    void setName(std::string_view name) { name_ = name; }
    void addField(FieldInfo field);
    FieldInfo& lastField();

    // Checks of a record's authored values, run after content filled it in (see fields.h).
    using Check = std::function<void(const void* record, FieldReport& report)>;
    void addCheck(Check check) { checks_.push_back(std::move(check)); }
    void runChecks(const void* record, FieldReport& report) const {
        for (const Check& c : checks_) c(record, report);
    }

  private:
    std::string name_ = "record";
    std::vector<FieldInfo> fields_;
    std::vector<Check> checks_;
    bool hasReferences_ = false;
};

// Specialise for a type that cannot declare `static void describe(RecordBuilder<R>&)` itself.
template <typename R, typename = void>
struct RecordDescription;

template <typename R>
struct RecordDescription<R, std::void_t<decltype(R::describe(std::declval<RecordBuilder<R>&>()))>> {
    static void describe(RecordBuilder<R>& r) { R::describe(r); }
};

template <typename R>
concept DescribedRecord = requires(RecordBuilder<R>& r) {
    RecordDescription<R>::describe(r);
};

template <typename R>
class RecordBuilder {
  public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    RecordBuilder& name(std::string_view name) {
        info_.setName(name);
        return *this;
    }
    template <typename M>
    RecordBuilder& field(std::string_view name, M R::*member) {
        info_.addField(FieldInfo::make<R, R, M>(name, member, false));
        return *this;
    }
    template <typename M>
    RecordBuilder& privateField(std::string_view name, M R::*member) {
        info_.addField(FieldInfo::make<R, R, M>(name, member, true));
        return *this;
    }
    // The authored domain of the number field declared just before.
    RecordBuilder& range(double min, double max) {
        info_.lastField().setRange({min, max});
        return *this;
    }
    template <typename F>
    RecordBuilder& check(F fn) {
        info_.addCheck([fn](const void* record, FieldReport& report) {
            fn(*static_cast<const R*>(record), report);
        });
        return *this;
    }

  private:
    RecordInfo& info_;
};

// The one RecordInfo of R.
template <DescribedRecord R>
const RecordInfo& recordInfo() {
    static const RecordInfo info([](RecordInfo& i) {
        RecordBuilder<R> builder(i);
        RecordDescription<R>::describe(builder);
    });
    return info;
}

}  // namespace cg
