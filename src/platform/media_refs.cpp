/*
 * Null becomes the empty name, meaning no media; an empty text is reported like a wrong type, not
 * taken as none.
 */
#include "platform/media_refs.h"

#include <nlohmann/json.hpp>

namespace cg::detail {

std::string readMediaName(const Json& j, std::string_view what) {
    if (j.is_null()) return {};
    if (!j.is_string() || j.get_ref<const std::string&>().empty())
        content_json::expected("the name of a " + std::string(what) + " (a text) or null", j);
    return j.get<std::string>();
}

}  // namespace cg::detail
