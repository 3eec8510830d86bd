#pragma once
// Calculaters: ordered synchronous callbacks per calculate-event key. Abilities register them on
// the scene controller; a rule hands them one record and reads the result after they all ran.
// They never wait. Per key, orders run ascending; within one order, in registration order.
// A callback bound to a behaviour that is gone or marked destroyed is skipped.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "events/event_data.h"
#include "events/event_enums.h"
#include "platform/behaviour.h"

namespace cg {

class Calculater {
  public:
    using Function = std::function<void(EventData&)>;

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

  private:
    std::map<EventEnums, OrderMap> map_;
};

}  // namespace cg
