#pragma once
// The key of an effect field strategy: an effect index, "#", a field name ("0#howMany"). A key
// without "#", with an index that is not a whole number, or with an empty field name reads as
// nothing; text after a second "#" is not part of the field name.
#include <optional>
#include <string>
#include <string_view>

namespace cg {

struct EffectionFieldKey {
    int index = 0;
    std::string fieldName;

    static std::optional<EffectionFieldKey> parse(std::string_view key);
};

}  // namespace cg
