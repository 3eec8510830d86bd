#pragma once
// CustomArray<T>: an authored array of fixed length (4 unless another length is given when it is
// made); content writes {"array": [...]}, whose length then is the array's. Read by index.
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/field_kind.h"

namespace cg {

template <typename T>
struct CustomArray {
    static constexpr int kDefaultLength = 4;
    std::vector<T> array;

    CustomArray() : array(kDefaultLength) {}
    explicit CustomArray(int length) : array(checkedLength(length)) {}

    int Count() const { return static_cast<int>(array.size()); }
    T& operator[](int index) { return array[checkedIndex(index)]; }
    const T& operator[](int index) const { return array[checkedIndex(index)]; }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    friend bool operator==(const CustomArray&, const CustomArray&) = default;

    static void describe(RecordBuilder<CustomArray>& r) requires HasFieldKind<std::vector<T>> {
        r.name("CustomArray").field("array", &CustomArray::array);
    }

  private:
    static std::size_t checkedLength(int length) {
        if (length < 0) throw GameError("an array cannot have the length " + std::to_string(length));
        return static_cast<std::size_t>(length);
    }
    std::size_t checkedIndex(int index) const {
        if (index < 0 || index >= Count())
            throw GameError("index " + std::to_string(index) + " is outside an array of " +
                            std::to_string(Count()));
        return static_cast<std::size_t>(index);
    }
};

}  // namespace cg
