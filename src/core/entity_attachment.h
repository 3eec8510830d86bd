#pragma once
// EntityAttachment: the base of what is attached to an entity (abilities). It finds its owner by
// walking up the scene tree and keeps the name of its template's scene object. Its one named
// field, belongTo, is private.
#include "core/extension.h"

namespace cg {

class Entity;

class EntityAttachment : public Extension {
    CG_CLASS(EntityAttachment, Extension)
  public:
    Entity* BelongTo() const { return belongTo.get(); }
    void setBelongTo(Entity* entity);
    // The use group this attachment counts in (abilities set it).
    virtual int UseGroupIndex() const { return 0; }

    // The first entity found on `start` or above it; nothing when the root is passed. Fails with
    // "循环次数太多" after 200 steps.
    static Entity* findBelongTo(GameObject* start);

    // The Extension record plus "ClassName": the concrete class of the attachment.
    Archive getArchive() override;

    static void describe(ClassBuilder<EntityAttachment>& c);

  protected:
    void awake() override;
    void setGameObjectName() override {}

  private:
    Weak<Entity> belongTo;
};

}  // namespace cg
