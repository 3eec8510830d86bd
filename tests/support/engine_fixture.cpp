/*
 * Builds one Engine per test and drives it through root objects and frames.
 */
#include "support/engine_fixture.h"

namespace cg::test {

CG_DEFINE_CLASS(Host)

EngineTest::EngineTest() : engine(std::make_unique<Engine>()) {
    log::setConsoleLevel(log::Level::Error);
}

EngineTest::~EngineTest() = default;

GameObject& EngineTest::makeObject(std::string name) {
    return engine->activeScene().createRoot(std::move(name));
}

void EngineTest::frames(int n) {
    // Zero or a negative n runs no tick.
    for (int i = 0; i < n; ++i) engine->tick();
}

}  // namespace cg::test
