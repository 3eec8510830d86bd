#pragma once
// The message of the GameError that `f` throws, or "(no error)".
#include <string>

#include "platform/error.h"

namespace cg::test {

template <typename F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const GameError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace cg::test
