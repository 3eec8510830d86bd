// libFuzzer target over the driver: request lines into a session on the first map
// (scripts/fuzz drive).
#include <cstddef>
#include <cstdint>

#include "game/drive_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return cg::fuzz::driveFuzzOne(data, size);
}
