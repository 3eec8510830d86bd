/*
 * Keeps remaining draw counts in a map keyed by list name and entry index, and converts that map
 * to and from a nested archive. Only entries that were set appear in it; left() falls back to the
 * caller's authored count for the rest.
 */
#include "battle/waves/limited_draws.h"

#include <charconv>

#include "platform/error.h"

namespace cg {

int LimitedDraws::left(const std::string& list, std::size_t index, int authored) const {
    auto it = left_.find({list, index});
    return it == left_.end() ? authored : it->second;
}

void LimitedDraws::setLeft(const std::string& list, std::size_t index, int left) {
    left_[{list, index}] = left;
}

Archive LimitedDraws::collect() const {
    Archive record;
    for (const auto& [key, left] : left_) {
        ArchiveValue* list = record.find(key.first);
        if (!list) {
            record.Add(key.first, ArchiveValue(Archive()));
            // Looked up again after Add, because the count has to go into the stored child record.
            list = record.find(key.first);
        }
        list->archive().Add(std::to_string(key.second), ArchiveValue(left));
    }
    return record;
}

void LimitedDraws::restore(const Archive& record) {
    // Everything is parsed into a local map, so an exception part way leaves left_ unchanged.
    std::map<std::pair<std::string, std::size_t>, int> read;
    for (const auto& list : record.entries()) {
        if (!list.value.isArchive())
            throw GameError("limited draws of " + list.key() + ": expected a record of entry indices");
        const Archive& entries = list.value.archive();
        for (const auto& entry : entries.entries()) {
            const std::string& text = entry.key();
            std::size_t index = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
            // from_chars stops at the first character that is not a digit, so "3x" parses as 3 but
            // fails the end test; an empty key fails with an error code.
            if (error != std::errc{} || end != text.data() + text.size())
                throw GameError("limited draws of " + list.key() + ": \"" + text +
                                "\" is not an entry index");
            std::optional<int> left = entries.get<int>(text);
            if (!left) throw GameError("limited draws of " + list.key() + "[" + text + "]: expected a count");
            read[{list.key(), index}] = *left;
        }
    }
    // Replaces rather than merges: counts absent from the record fall back to the authored limits.
    left_ = std::move(read);
}

}  // namespace cg
