#pragma once
// Calculaters: ordered synchronous callbacks per calculate-event key. Abilities register them on
// the scene controller; a rule hands them one record and reads the result after they all ran.
// They never wait. Per key, orders run ascending; within one order, in registration order.
// A callback bound to a behaviour that is gone or marked destroyed is skipped.
//
// A callback may name whom it answers for (its scope): a subject of the record and the owner it
// must be. Then a record whose subject is another piece passes it over without asking; the
// callback would have done nothing for it (its first condition would have failed), so this only
// saves the call. Rules that ask thousands of times per decision (which floors may a piece move
// to) so reach only the few callbacks that can answer for the piece in question.
//
// The lists are shared, copied on change: a notify walks the lists as they were when it began
// (a callback may add or remove others) without copying them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "events/event_data.h"
#include "events/event_enums.h"
#include "platform/behaviour.h"

namespace cg {

// Whom a callback answers for: without a subject, every record; with one, only records whose
// subject is the object with the instance id `owner` (0: none, so no record).
struct CalculaterScope {
    std::optional<EventSubject> subject;
    std::uint64_t owner = 0;
};

class Calculater {
  public:
    using Function = std::function<void(EventData&)>;
    // Reads the scope from the target as it is now (the target is alive).
    using ScopeOf = CalculaterScope (*)(const Behaviour& target);

    // A callback calling `Method` (void(EventData&) or void(Record&)) on `target`.
    template <auto Method, typename C>
    static Calculater bind(C& target) {
        static const char identity = 0;
        C* self = &target;
        return Calculater(&target, &identity, [self](EventData& data) { invokeOn<Method>(*self, data); });
    }
    // A callback identified by `identity` (any stable address), bound to `target` or to none.
    Calculater(Behaviour* target, const void* identity, Function fn)
        : target_(target), hasTarget_(target != nullptr), identity_(identity), fn_(std::move(fn)) {}

    bool isTargetDead() const {
        if (!hasTarget_) return false;
        Behaviour* t = target_.get();
        return !t || t->IsThisDestroyed();
    }
    void operator()(EventData& data) const { fn_(data); }

    // The same callback, answering only for the scope that `scopeOf` reads from its target.
    Calculater withScope(ScopeOf scopeOf) && {
        scope_ = scopeOf;
        return std::move(*this);
    }
    // The scope now (everyone without a scope function or a live target).
    CalculaterScope scope() const {
        Behaviour* t = scope_ ? target_.get() : nullptr;
        return t ? scope_(*t) : CalculaterScope{};
    }
    // False when the record's subject is known not to be the scope's owner.
    bool mayAnswer(const EventData& record) const {
        return mayAnswerWith([&](EventSubject s) { return record.subjectId(s); });
    }
    // The same from the subjects alone: `subjectIdOf(subject)` gives what the record's subjectId
    // would give.
    template <typename SubjectIdOf>
    bool mayAnswerWith(SubjectIdOf&& subjectIdOf) const {
        if (!scope_ || askEveryone) return true;
        const CalculaterScope s = scope();
        if (!s.subject) return true;
        const std::optional<std::uint64_t> id = subjectIdOf(*s.subject);
        if (!id) return true;  // records of this kind have no such subject: ask
        return *id != 0 && *id == s.owner;
    }
    // Tests set it to ask every callback, scopes aside, to compare with the scoped walk.
    static inline bool askEveryone = false;

    friend bool operator==(const Calculater& a, const Calculater& b) {
        return a.identity_ == b.identity_ && a.target_ == b.target_ && a.hasTarget_ == b.hasTarget_;
    }

  private:
    template <auto Method, typename C>
    static void invokeOn(C& self, EventData& data) {
        using Arg = std::remove_cvref_t<typename ArgOf<decltype(Method)>::type>;
        if constexpr (std::is_same_v<Arg, EventData>)
            (self.*Method)(data);
        else if (auto* record = dynamic_cast<Arg*>(&data))
            (self.*Method)(*record);
    }
    template <typename M>
    struct ArgOf;
    template <typename R, typename C, typename A>
    struct ArgOf<R (C::*)(A)> {
        using type = A;
    };

    Weak<Behaviour> target_;
    bool hasTarget_;
    const void* identity_;
    Function fn_;
    ScopeOf scope_ = nullptr;
};

class Calculaters {
  public:
    using OrderMap = std::map<int, std::vector<Calculater>>;

    void add(EventEnums key, int order, Calculater callback);
    // A callback that is not there is ignored.
    void remove(EventEnums key, int order, const Calculater& callback);
    // Calls every callback of the key with the same record, at once.
    void notify(EventEnums key, EventData& record) const;
    const OrderMap* get(EventEnums key) const;
    bool empty() const { return map_.empty(); }

    // The scopes of the key's live callbacks now, in order.
    std::vector<CalculaterScope> scopes(EventEnums key) const;
    // How many callbacks notify has called so far: a caller that relies on scopes() asks again
    // once this moved (a callback may change who answers).
    std::uint64_t answered() const { return answered_; }
    // Whether notify would call any callback of the key for a record with those subjects
    // (Calculater::mayAnswerWith): a rule that finds none may skip making the record.
    template <typename SubjectIdOf>
    bool mayAnyAnswer(EventEnums key, SubjectIdOf&& subjectIdOf) const {
        const OrderMap* lists = get(key);
        if (!lists) return false;
        for (const auto& [order, list] : *lists)
            for (const Calculater& c : list)
                if (!c.isTargetDead() && c.mayAnswerWith(subjectIdOf)) return true;
        return false;
    }

  private:
    std::map<EventEnums, std::shared_ptr<const OrderMap>> map_;
    mutable std::uint64_t answered_ = 0;
};

}  // namespace cg
