#pragma once
// EventListener: a callable taking one event record and returning a task to wait on (or no task).
// It is bound to the behaviour whose operation it calls, or to none. Two listeners are the same
// when they call the same operation on the same target; removal relies on that.
#include <functional>
#include <memory>
#include <type_traits>

#include "events/event_data.h"
#include "platform/behaviour.h"
#include "platform/task.h"

namespace cg {

class EventListener {
  public:
    using Function = std::function<Task(EventData&)>;

    // A listener calling `Method` on `target`; Method returns Task or void.
    template <auto Method, typename C>
    static EventListener bind(C& target) {
        static const char identity = 0;  // one address per bound operation
        C* self = &target;
        return EventListener(&target, &identity, [self](EventData& data) -> Task {
            if constexpr (std::is_void_v<decltype((self->*Method)(data))>) {
                (self->*Method)(data);
                return Task{};
            } else {
                return (self->*Method)(data);
            }
        });
    }
    // A listener identified by `identity` (any stable address), bound to `target` or to none.
    EventListener(Behaviour* target, const void* identity, Function fn)
        : impl_(std::make_shared<const Impl>(
              Impl{Weak<Behaviour>(target), target != nullptr, identity, std::move(fn)})) {}

    // A listener with a target whose target is gone, or marked destroyed, must not be called.
    bool isTargetDead() const {
        if (!impl_->hasTarget) return false;
        Behaviour* t = impl_->target.get();
        return !t || t->IsThisDestroyed();
    }
    Behaviour* target() const { return impl_->target.get(); }
    Task operator()(EventData& data) const { return impl_->fn(data); }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.impl_->identity == b.impl_->identity && a.impl_->target == b.impl_->target &&
               a.impl_->hasTarget == b.impl_->hasTarget;
    }

  private:
    struct Impl {
        Weak<Behaviour> target;
        bool hasTarget;
        const void* identity;
        Function fn;
    };
    std::shared_ptr<const Impl> impl_;  // copies share one callable: snapshots stay cheap
};

}  // namespace cg
