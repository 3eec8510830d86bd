/*
 * Finds the card of a hand slot among the slot's child objects and saves and restores it with the
 * slot. No pointer to the card is stored, so re-parenting a card is enough to fill or empty the
 * slot.
 */
#include "battle/hand/card_grid.h"

#include "battle/hand/instantiate_card.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(CardGrid)

void CardGrid::describe(ClassBuilder<CardGrid>& c) {
    c.field("putCardAudio", &CardGrid::putCardAudio);
    c.property("Order", &CardGrid::Order, &CardGrid::setOrder)
        .property("CurrentCard", &CardGrid::CurrentCard);
}

NotFloor* CardGrid::CurrentCard() {
    for (GameObject* child : gameObject().children()) {
        NotFloor* card = child->getBehaviour<NotFloor>();
        if (!card) continue;
        // Returns at once because detaching changes the child list being walked. Another piece
        // behind the destroyed one is found only by the next call.
        if (card->IsThisDestroyed()) {
            child->setParent(nullptr);
            return nullptr;
        }
        return card;
    }
    return nullptr;
}

bool CardGrid::IsEmpty() {
    NotFloor* card = CurrentCard();
    return !card || card->isTagsHave(NotFloorTags::Base);
}

Archive CardGrid::getArchive() {
    Archive archive = Entity::getArchive();
    if (NotFloor* card = CurrentCard()) archive.Add("CurrentCard", ArchiveValue(card->getArchive()));
    return archive;
}

void CardGrid::initializeByArchive(const Archive& archive) {
    Entity::initializeByArchive(archive);
    const ArchiveValue* saved = archive.find("CurrentCard");
    if (!saved) return;
    const Archive& record = Archive::readArchive(*saved);
    NotFloor* card = &instantiateCard(record.get<std::string>("PrefabName").value_or(""), gameObject());
    card->initializeByArchive(record);
    // Set after the card has read its record, so the location names this slot's order whatever the
    // record held.
    card->setLocation(std::make_unique<NotFloorInCardsPanel>(order));
    card->setLocalPosition({0, 0});
}

}  // namespace cg
