/*
 * Instantiates StagePrefab under the active scene at start, so it must be set before then;
 * otherwise only a warning appears.
 */
#include "battle/instantiate_stage.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(InstantiateStage)

void InstantiateStage::start() {
    if (!StagePrefab) {
        log::warn("InstantiateStage: no battle root template is chosen");
        return;
    }
    StagePrefab->instantiate(Engine::get().activeScene());
}

}  // namespace cg
