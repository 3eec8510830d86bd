#pragma once
// Parsing JSON that comes from outside (content files, driver requests) with a bound on how deeply
// lists and objects nest. The parser itself keeps its own stack, but whatever walks the value
// afterwards (copies, readers, printing) recurses, so a file of a hundred thousand brackets would
// overflow the call stack: such a text is refused while it is parsed.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/error.h"

namespace cg {

// Lists and objects nested deeper than any authored content or request needs.
inline constexpr int kMaxJsonDepth = 512;

inline std::string jsonTooDeepMessage(int maxDepth) {
    return "lists and objects nested more than " + std::to_string(maxDepth) + " levels deep";
}

// Parses `text` as J (nlohmann::json or nlohmann::ordered_json). Throws the library's parse errors
// as they are, and GameError(jsonTooDeepMessage) for nesting beyond `maxDepth`.
template <class J>
J parseJsonWithin(std::string_view text, bool ignoreComments, int maxDepth = kMaxJsonDepth) {
    auto bound = [maxDepth](int depth, typename J::parse_event_t event, J&) {
        // `depth` counts the lists and objects around the one that starts here.
        bool starts = event == J::parse_event_t::object_start || event == J::parse_event_t::array_start;
        if (starts && depth >= maxDepth) throw GameError(jsonTooDeepMessage(maxDepth));
        return true;
    };
    return J::parse(text, bound, true, ignoreComments);
}

}  // namespace cg
