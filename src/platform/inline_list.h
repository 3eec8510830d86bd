#pragma once
// InlineList<T, N>: a list that holds its first N elements inside itself and moves to the heap
// only when it grows past them. A scene object's behaviours are nearly always one or two, so
// they cost no allocation of their own. T must be default-constructible and movable (owning
// pointers); the free inline places hold default values.
//
// Like std::vector, adding or erasing may move the elements (not what they point to): iterators
// and references to elements do not survive it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace cg {

template <typename T, std::size_t N>
class InlineList {
  public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;

    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void reserve(std::size_t n) {
        if (n > N || onHeap_) toHeap(n);
    }
    void push_back(T value) {
        if (onHeap_) {
            heap_.push_back(std::move(value));
        } else if (size_ < N) {
            inline_[size_] = std::move(value);
        } else {
            toHeap(size_ + 1);
            heap_.push_back(std::move(value));
        }
        ++size_;
    }
    // Removes the last element (destroyed before this returns).
    void pop_back() {
        T doomed = std::move(back());
        if (onHeap_) heap_.pop_back();
        --size_;
    }
    // Removes the element at `at` (destroyed before this returns); the next ones move up.
    T* erase(T* at) {
        T doomed = std::move(*at);
        std::move(at + 1, end(), at);
        if (onHeap_)
            heap_.pop_back();
        else
            inline_[size_ - 1] = T{};
        --size_;
        return at;
    }

  private:
    T* data() { return onHeap_ ? heap_.data() : inline_.data(); }
    const T* data() const { return onHeap_ ? heap_.data() : inline_.data(); }
    void toHeap(std::size_t capacity) {
        if (!onHeap_) {
            heap_.reserve(std::max(capacity, 2 * N));
            for (std::size_t i = 0; i < size_; ++i) heap_.push_back(std::move(inline_[i]));
            onHeap_ = true;
        } else {
            heap_.reserve(capacity);
        }
    }

    std::array<T, N> inline_{};
    std::vector<T> heap_;
    std::size_t size_ = 0;
    bool onHeap_ = false;
};

}  // namespace cg
