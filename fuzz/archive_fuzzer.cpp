// libFuzzer target over the archive text reader and the save-file reader (scripts/fuzz).
#include <cstddef>
#include <cstdint>

#include "persistence/archive_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return cg::fuzz::archiveFuzzOne(data, size);
}
