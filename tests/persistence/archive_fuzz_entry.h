#pragma once
// One fuzz input run through the archive text reader and the save-file reader. Any input must
// end in a record or a GameError, never a crash; whatever is accepted must write back and read
// back to the same thing. A broken property aborts (the fuzzer's crash).
#include <cstddef>
#include <cstdint>

namespace cg::fuzz {

int archiveFuzzOne(const std::uint8_t* data, std::size_t size);

}  // namespace cg::fuzz
