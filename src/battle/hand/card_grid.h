#pragma once
// CardGrid: one slot of the hand, serving the grid column of its Order. Its card is the first
// piece among its children; a slot is empty when it has none or when that card is a base card
// (tag Base), which any draw replaces.
#include "core/entity.h"

namespace cg {

class NotFloor;

class CardGrid : public Entity {
    CG_CLASS(CardGrid, Entity)
  public:
    Weak<GameObject> putCardAudio;

    int Order() const { return order; }
    void setOrder(int value) { order = value; }
    // The first piece among the children; a piece already marked destroyed is detached from the
    // slot first, and the slot then reports none.
    NotFloor* CurrentCard();
    bool IsEmpty();

    Entity* getOneUpLevelPrefab(int) override { return nullptr; }

    // The Entity record plus "CurrentCard" (absent when the slot has no card).
    Archive getArchive() override;
    // Restores the Entity record; "CurrentCard" is instantiated from its template under the slot.
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<CardGrid>& c);

  private:
    int order = 0;
};

}  // namespace cg
