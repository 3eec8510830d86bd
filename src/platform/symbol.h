#pragma once
// Interned names: a Symbol is a small number standing for a name, so lookups by name in hot paths
// (messages, operations) compare integers.
#include <cstdint>
#include <string_view>

namespace cg {

class Symbol {
  public:
    Symbol() = default;
    explicit Symbol(std::string_view name);
    std::uint32_t id() const { return id_; }
    std::string_view name() const;
    friend bool operator==(Symbol, Symbol) = default;
    friend auto operator<=>(Symbol a, Symbol b) { return a.id_ <=> b.id_; }
    // The name's bit in a 64-bit set of names (several names share a bit): a mask without the
    // bit surely lacks the name, one with it may hold it.
    std::uint64_t maskBit() const { return std::uint64_t{1} << (id_ % 64); }

  private:
    std::uint32_t id_ = 0;  // 0 is the empty name
};

}  // namespace cg
