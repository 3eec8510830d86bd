#pragma once
// One fuzz input as a content file layered over the shipped content, then the whole store built
// and checked as `cardgame validate` does. Any input must end in a clean load or problem lines,
// never a crash.
//
// The input is "<path>\n<file text>": the path, relative to a content directory, names the file
// (under Prefabs/ or Data/, letters, digits, '_', '-' and '/' only, ending in .json), so an input may
// replace a shipped template or asset by name. Without a usable first line the whole input is
// the text of Data/Fuzzed.json.
#include <cstddef>
#include <cstdint>

namespace cg::fuzz {

int contentFuzzOne(const std::uint8_t* data, std::size_t size);

}  // namespace cg::fuzz
