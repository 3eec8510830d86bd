#pragma once
// A second reader of the archive text, written step by step as the format's reading algorithm
// states it (sub-texts and repeated searches, quadratic), with the same grammar checks and
// messages as Archive's reader. The fuzz entry compares the two on every input.
#include <string>

#include "core/archive/archive.h"

namespace cg::reference {

Archive jsonToArchive(const std::string& json);

}  // namespace cg::reference
