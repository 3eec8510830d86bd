/*
 * Ties an attachment to its entity through a weak reference, looked up on awake by climbing the
 * scene tree, and adds the concrete class name to its record.
 */
#include "core/entity_attachment.h"

#include "core/entity.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(EntityAttachment)

void EntityAttachment::describe(ClassBuilder<EntityAttachment>& c) {
    c.privateField("belongTo", &EntityAttachment::belongTo);
    c.property("BelongTo", &EntityAttachment::BelongTo, &EntityAttachment::setBelongTo);
}

Archive EntityAttachment::getArchive() {
    Archive archive = Extension::getArchive();
    archive.Add("ClassName", std::string(className()));
    return archive;
}

void EntityAttachment::setBelongTo(Entity* entity) {
    belongTo = entity;
}

void EntityAttachment::awake() {
    hash = static_cast<int>(instanceId());
    // An owner set before awake is kept. The search begins at this very object, ahead of its
    // parents.
    if (!belongTo) belongTo = findBelongTo(&gameObject());
}

Entity* EntityAttachment::findBelongTo(GameObject* start) {
    int steps = 0;
    for (GameObject* at = start; at; at = at->parent()) {
        // The count includes start, so the 201st object visited throws.
        if (++steps > 200) throw GameError("循环次数太多");
        if (auto e = at->getBehaviour<Entity>()) return e;
    }
    return nullptr;
}

}  // namespace cg
