// CardsPanel: the hand's saved record and its restore.
#include <utility>

#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/hand/instantiate_card.h"
#include "battle/not_floor.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/error.h"

namespace cg {

namespace {

// A saved record already matched to its template, so the loops that rebuild the hand need no
// second lookup by name.
struct SavedObject {
    const Template* prefab = nullptr;
    Archive record;
};

// Every record of the list under `key`, each with the template its "PrefabName" names; a missing
// template, or one without the component C, is an error.
template <typename C>
std::vector<SavedObject> readSaved(const Archive& archive, const std::string& key) {
    std::vector<SavedObject> saved;
    // A missing key gives an empty list, not an error: an archive without "CardGrids" restores a
    // hand with no slots.
    const ArchiveValue* list = archive.find(key);
    if (!list) return saved;
    for (const ArchiveValue& value : Archive::readSequence(*list, key)) {
        const Archive& record = Archive::readArchive(value);
        std::string name = record.get<std::string>("PrefabName").value_or("");
        const Template* prefab = ResourceLoader::getPrefabNoWarning(name);
        if (!prefab || !prefab->component<C>())
            throw GameError("hand: \"" + key + "\" names no " + std::string(C::staticClass().name()) +
                            " template \"" + name + "\"");
        saved.push_back({prefab, record});
    }
    return saved;
}

// Detaches each child before destroying it, so the parent no longer holds the old object when new
// ones are made under it.
void destroyChildren(GameObject& parent) {
    for (GameObject* child : parent.children()) {
        child->setParent(nullptr);
        Engine::get().destroy(*child);
    }
}

}  // namespace

// Adds three lists to the base record under the keys that initializeByArchive reads back. Cards
// lying in slots have no list here; the restore looks for them under "CurrentCard" in each slot's
// record.
Archive CardsPanel::getArchive() {
    Archive archive = Extension::getArchive();
    archive.Add("WillDrawCards", ArchiveValue(getExtensionListArchives(WillDrawCards())));
    archive.Add("DiscardedCardsCopy", ArchiveValue(getExtensionListArchives(DiscardedCardsCopy())));
    archive.Add("CardGrids", ArchiveValue(getExtensionListArchives(CardGrids())));
    return archive;
}

// Works in two phases: all three lists are read and their templates checked, then the old hand is
// removed and rebuilt. A new check that can throw belongs in the first phase, before the base
// class is restored.
void CardsPanel::initializeByArchive(const Archive& archive) {
    // Read and check everything first, so that a broken record changes nothing.
    std::vector<SavedObject> willDraw = readSaved<NotFloor>(archive, "WillDrawCards");
    std::vector<SavedObject> discarded = readSaved<NotFloor>(archive, "DiscardedCardsCopy");
    std::vector<SavedObject> grids = readSaved<CardGrid>(archive, "CardGrids");
    // readSaved checks only the slot's own template, so the card named inside the slot's record is
    // checked here. A slot without "CurrentCard" passes as an empty one.
    for (const SavedObject& grid : grids)
        if (const ArchiveValue* current = grid.record.find("CurrentCard")) {
            std::string name = Archive::readArchive(*current).get<std::string>("PrefabName").value_or("");
            const Template* prefab = ResourceLoader::getPrefabNoWarning(name);
            if (!prefab || !prefab->component<NotFloor>())
                throw GameError("hand: a slot's \"CurrentCard\" names no piece template \"" + name + "\"");
        }

    Extension::initializeByArchive(archive);
    // The new objects go under these same parents, so the old ones must be cleared out before the
    // loops below.
    destroyChildren(WillDrawCardsTrans());
    destroyChildren(DiscardedCardsTrans());
    destroyChildren(CardGridsTrans());
    willDrawCards.clear();
    cardGrids.clear();

    for (const SavedObject& saved : willDraw) {
        NotFloor& card = instantiateCard(*saved.prefab, WillDrawCardsTrans());
        card.initializeByArchive(saved.record);
        // Set after the record is applied, so the pile the card was listed in decides its
        // location.
        card.setLocation(std::make_unique<NotFloorInWillDraw>());
        card.setLocalPosition({0, 0});
        willDrawCards.emplace_back(&card);
    }
    for (const SavedObject& saved : discarded) {
        NotFloor& card = instantiateCard(*saved.prefab, DiscardedCardsTrans());
        card.initializeByArchive(saved.record);
        card.setLocation(std::make_unique<NotFloorInDiscarded>());
    }
    for (std::size_t i = 0; i < grids.size(); ++i) {
        GameObject& object = grids[i].prefab->instantiate(CardGridsTrans());
        // Dereferenced without a test because readSaved<CardGrid> has already refused templates
        // without that component.
        CardGrid& grid = *object.getBehaviour<CardGrid>();
        grid.setOrder(static_cast<int>(i));
        grid.initializeByArchive(grids[i].record);
        cardGrids.emplace_back(&grid);
        // The place follows the list index, not the record: the third slot stands at x = 2, as
        // init lays them out.
        grid.setX(static_cast<float>(i));
    }
}

}  // namespace cg
