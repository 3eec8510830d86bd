/*
 * Splits a strategy key into an effect index and a field name, answering nothing for malformed
 * text. For example, "+2#howMany#x" gives index 2 and field "howMany".
 */
#include "abilities/configurable/effection_field_key.h"

#include <charconv>

namespace cg {

std::optional<EffectionFieldKey> EffectionFieldKey::parse(std::string_view key) {
    const std::size_t hash = key.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    std::string_view indexText = key.substr(0, hash);
    std::string_view field = key.substr(hash + 1);
    field = field.substr(0, field.find('#'));
    // std::from_chars does not accept a leading plus, so it is removed first. A minus is accepted,
    // so "-1#a" parses to -1 and callers must check the range.
    if (indexText.starts_with('+')) indexText.remove_prefix(1);
    int index = 0;
    const char* end = indexText.data() + indexText.size();
    auto [ptr, ec] = std::from_chars(indexText.data(), end, index);
    // Comparing ptr with end rejects trailing characters such as "1x"; a number too large for int
    // is caught by ec.
    if (indexText.empty() || ec != std::errc() || ptr != end || field.empty()) return std::nullopt;
    return EffectionFieldKey{index, std::string(field)};
}

}  // namespace cg
