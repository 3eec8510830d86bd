#pragma once
// A fresh engine per test, with a root object to hang things on and a log capture.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/log.h"

namespace cg::test {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest();
    ~EngineTest() override;

    // A new root object in the active scene.
    GameObject& makeObject(std::string name = "Object");
    // Runs n frames of the headless step.
    void frames(int n);

    std::unique_ptr<Engine> engine;
    log::LogCapture logs;
};

// A behaviour that does nothing: an owner for tasks.
class Host : public Behaviour {
  public:
    CG_CLASS(Host, Behaviour)
};

}  // namespace cg::test
