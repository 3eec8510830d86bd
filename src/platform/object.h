#pragma once
// Object: the base of scene objects and behaviours. Every living object holds a life slot, a
// place in a process-wide table that names the object living there by its id; Weak<T> remembers
// the slot and the id, so a stored reference reads as nothing once its target has been destroyed
// (the slot then names nobody, or a newer object with another id).
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace cg {

namespace detail {
// The id of the object living in each life slot (0: none). A plain array, grown by object.cpp and
// never freed, so that it needs no initialisation order and outlives every static object.
inline constinit std::uint64_t* liveIds = nullptr;
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among all objects of the process, never reused.
    std::uint64_t instanceId() const { return id_; }
    std::uint32_t lifeSlot() const { return slot_; }
    // Whether the object with that id still lives in that slot.
    static bool isAlive(std::uint32_t slot, std::uint64_t id) { return detail::liveIds[slot] == id; }

  private:
    std::uint64_t id_;
    std::uint32_t slot_;
};

template <typename T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : ptr_(target) {
        if (target) {
            slot_ = target->lifeSlot();
            id_ = target->instanceId();
        }
    }
    Weak(T& target) : Weak(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : ptr_(other.get()) {
        if (ptr_) {
            slot_ = other.slot_;
            id_ = other.id_;
        }
    }

    // The target, or nullptr once it is destroyed (or when never set).
    T* get() const { return ptr_ && Object::isAlive(slot_, id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isSet() const { return ptr_ != nullptr; }  // set once, even if the target is gone now
    // The target's instance id (0 when never set): names the object without its complete type.
    std::uint64_t targetId() const { return id_; }
    void reset() {
        ptr_ = nullptr;
        slot_ = 0;
        id_ = 0;
    }

    // Equal when they name the same object: the address and the instance id, since a new object
    // may live where a destroyed one did.
    friend bool operator==(const Weak& a, const Weak& b) { return a.ptr_ == b.ptr_ && a.id_ == b.id_; }
    friend bool operator==(const Weak& a, const T* b) { return a.get() == b; }

  private:
    template <typename>
    friend class Weak;
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace cg
