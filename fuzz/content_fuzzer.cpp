// libFuzzer target over the content loader: one content file layered over the shipped content
// (scripts/fuzz content).
#include <cstddef>
#include <cstdint>

#include "game/content_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return cg::fuzz::contentFuzzOne(data, size);
}
