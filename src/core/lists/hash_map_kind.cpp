/*
 * Finds the entry list in either authored form of a map and returns a pointer into the caller's
 * JSON, which must outlive its use.
 */
#include "core/lists/hash_map_kind.h"

#include <nlohmann/json.hpp>

namespace cg::detail {

const Json* hashMapEntries(const Json& j) {
    if (j.is_null()) return nullptr;
    if (j.is_array()) return &j;
    if (j.is_object()) {
        // Checked before the member is read, so a misspelled name is an error instead of an empty
        // map.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "inspectorEntries")
                throw GameError("a HashMap has no field \"" + it.key() + "\" (it has inspectorEntries)");
        const Json* entries = content_json::member(j, "inspectorEntries");
        if (!entries || entries->is_null()) return nullptr;
        if (!entries->is_array())
            content_json::expected("a list of entries in \"inspectorEntries\"", *entries);
        return entries;
    }
    content_json::expected("a list of entries or {\"inspectorEntries\": [...]}", j);
}

}  // namespace cg::detail
