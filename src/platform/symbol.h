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

  private:
    std::uint32_t id_ = 0;  // 0 is the empty name
};

}  // namespace cg
