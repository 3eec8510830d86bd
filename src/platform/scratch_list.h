#pragma once
// ScratchList<T>: a working list borrowed for the length of a call (the receivers of a message,
// the behaviours of a doomed subtree) and handed back empty when the call ends, so that its
// capacity serves the next call instead of growing a new list each time. A call made while a
// list is out (a hook sending another message) borrows a second one; the pool keeps as many as
// were ever out at once.
#include <utility>
#include <vector>

namespace cg {

template <typename T>
class ScratchList {
  public:
    ScratchList() {
        std::vector<std::vector<T>>& free = pool();
        if (!free.empty()) {
            list_ = std::move(free.back());
            free.pop_back();
        }
    }
    ~ScratchList() {
        list_.clear();
        pool().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

  private:
    // Never freed, like the table of live objects: it outlives every static object.
    static std::vector<std::vector<T>>& pool() {
        static auto* lists = new std::vector<std::vector<T>>;
        return *lists;
    }
    std::vector<T> list_;
};

}  // namespace cg
