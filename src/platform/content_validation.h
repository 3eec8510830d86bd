#pragma once
// Checking authored content: what `cardgame validate` does.
#include <filesystem>
#include <ostream>
#include <vector>

#include "platform/class_registry.h"

namespace cg {

// Loads every template and data asset of the directories into a fresh store and writes one line
// per problem ("file: field: message"), grouped by file, then a summary line. Returns 0 when the
// content is clean, 1 otherwise.
int validateContent(const ClassRegistry& classes, const std::vector<std::filesystem::path>& directories,
                    std::ostream& out);

}  // namespace cg
