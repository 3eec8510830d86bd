#pragma once
// One fuzz input as request lines into a driver session on the first map of the shipped content:
// the session first enters that battle, then takes every line of the input. Any line must end in
// an answer (ok or refused), never a crash; each answer must be one line of JSON.
#include <cstddef>
#include <cstdint>

namespace cg::fuzz {

int driveFuzzOne(const std::uint8_t* data, std::size_t size);

}  // namespace cg::fuzz
