#pragma once
// GetValueStrategy: a behaviour that produces a value from the game state when asked (the
// owner's extra value, twice its power plus one, ...). Configurable abilities and value setters
// write such values into fields before acting.
//
// getValue is the kind's value; get<T> converts it to the asked type, and a value of another
// type is an authored-data error (a GameError naming the strategy's scene object).
#include <string>
#include <type_traits>

#include "core/extension.h"
#include "platform/value.h"

namespace cg {

class GetValueStrategy : public Extension {
    CG_CLASS(GetValueStrategy, Extension)
  public:
    virtual Value getValue() = 0;

    template <typename T>
    T get() {
        Value v = getValue();
        checkKind(v, kindOf<T>());
        return ValueConvert<T>::from(v);
    }

  private:
    enum class Wanted { Whole, Number, Truth, Text, Object, Other };
    template <typename T>
    static constexpr Wanted kindOf() {
        if constexpr (std::is_same_v<T, bool>)
            return Wanted::Truth;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return Wanted::Whole;
        else if constexpr (std::is_floating_point_v<T>)
            return Wanted::Number;
        else if constexpr (std::is_same_v<T, std::string>)
            return Wanted::Text;
        else if constexpr (std::is_pointer_v<T>)
            return Wanted::Object;
        else
            return Wanted::Other;
    }
    void checkKind(const Value& v, Wanted wanted) const;
};

}  // namespace cg
