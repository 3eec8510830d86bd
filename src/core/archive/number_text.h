#pragma once
// The shortest text that reads back as the same number ("0.1", "3", "1e+20"), as the saved
// records write numbers.
#include <charconv>
#include <string>
#include <system_error>

namespace cg {

template <typename N>
std::string shortestNumberText(N number) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    if (ec != std::errc()) return "0";  // cannot happen: 64 characters hold every number
    return std::string(buffer, end);
}

}  // namespace cg
