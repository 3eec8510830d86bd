#pragma once
// InstantiateStage: a behaviour of the battle scene; on its first frame it instantiates the battle
// root template chosen by the scene flow.
#include "platform/behaviour.h"
#include "platform/content_template.h"

namespace cg {

class InstantiateStage : public Behaviour {
    CG_CLASS(InstantiateStage, Behaviour)
  public:
    static inline const Template* StagePrefab = nullptr;

  protected:
    void start() override;
};

}  // namespace cg
