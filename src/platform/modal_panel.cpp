/*
 * Each query searches the scenes afresh, so no record of the open panels has to be kept in step.
 */
#include "platform/modal_panel.h"

#include "platform/engine.h"

namespace cg {

CG_DEFINE_CLASS(ModalPanel)

ModalPanel* ModalPanel::top() {
    Engine* engine = Engine::tryGet();
    if (!engine) return nullptr;
    ModalPanel* found = nullptr;
    // A later match replaces an earlier one, so a panel in the active scene beats any persistent
    // one.
    for (Scene* scene : {&engine->persistentScene(), &engine->activeScene()})
        for (ModalPanel* panel : scene->findBehaviours<ModalPanel>())
            if (panel->isActiveAndEnabled() && !panel->isDestroyPending()) found = panel;
    return found;
}

bool ModalPanel::admits(const GameObject& o) {
    ModalPanel* panel = top();
    return !panel || o.isChildOf(panel->gameObject());
}

}  // namespace cg
