#pragma once
// The kind a typed archive read converts a value into, when the kind is known only at run time
// (for example from a class's table of named values).
#include <memory>
#include <string>

namespace cg {

class ValueType {
  public:
    enum class Kind { Text, Archive, Integer, Float, Double, Bool, Array, List, Reference };

    static ValueType text() { return ValueType(Kind::Text, "string"); }
    static ValueType archive() { return ValueType(Kind::Archive, "Archive"); }
    static ValueType integer() { return ValueType(Kind::Integer, "int"); }
    static ValueType floatNumber() { return ValueType(Kind::Float, "float"); }
    static ValueType doubleNumber() { return ValueType(Kind::Double, "double"); }
    static ValueType truth() { return ValueType(Kind::Bool, "bool"); }
    static ValueType arrayOf(const ValueType& element) {
        return ValueType(Kind::Array, element.name() + "[]", element);
    }
    static ValueType listOf(const ValueType& element) {
        return ValueType(Kind::List, "List<" + element.name() + ">", element);
    }
    // Any other reference kind: archives cannot be read into it.
    static ValueType reference(std::string name) { return ValueType(Kind::Reference, std::move(name)); }

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // The element kind of an array or list.
    const ValueType& element() const { return *element_; }

  private:
    ValueType(Kind k, std::string n) : kind_(k), name_(std::move(n)) {}
    ValueType(Kind k, std::string n, const ValueType& e)
        : kind_(k), name_(std::move(n)), element_(std::make_shared<const ValueType>(e)) {}

    Kind kind_;
    std::string name_;
    std::shared_ptr<const ValueType> element_;
};

}  // namespace cg
