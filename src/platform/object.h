#pragma once
// Object: the base of scene objects and behaviours. Every object carries a life token; Weak<T>
// watches it, so a stored reference reads as nothing once its target has been destroyed.
#include <cstdint>
#include <memory>

namespace cg {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among all objects of the process, never reused.
    std::uint64_t instanceId() const { return id_; }
    const std::shared_ptr<const char>& lifeToken() const { return token_; }

  private:
    std::uint64_t id_;
    std::shared_ptr<const char> token_;
};

template <typename T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : ptr_(target) {
        if (target) token_ = target->lifeToken();
    }
    Weak(T& target) : Weak(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : ptr_(other.get()) {
        if (ptr_) token_ = other.token();
    }

    // The target, or nullptr once it is destroyed (or when never set).
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isSet() const { return ptr_ != nullptr; }  // set once, even if the target is gone now
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    const std::weak_ptr<const char>& token() const { return token_; }

    // Equal when they name the same object (two references to dead objects compare by address).
    friend bool operator==(const Weak& a, const Weak& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Weak& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace cg
