#pragma once
// The one exception type of the game: a programming or authoring failure with its message text.
#include <stdexcept>
#include <string>

namespace cg {

class GameError : public std::runtime_error {
  public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cg
