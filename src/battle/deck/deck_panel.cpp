/*
 * Keeps the deck as live child objects under one container, so each query walks the children and
 * no separate list can get out of step. The static methods reach that container through the panel
 * registered in awake, and give an empty, null or false result when there is none. Adding and
 * removing a card each append a line to a static text log, whereas restoring from an archive
 * replaces the cards without logging.
 */
#include "battle/deck/deck_panel.h"

#include "battle/display/player_hinter.h"
#include "battle/hand/instantiate_card.h"
#include "battle/not_floor.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(DeckPanel)

DeckPanel::DeckPanel() = default;
DeckPanel::~DeckPanel() {
    // Repeats the clearing of onDestroy so that the static pointer can't outlive the object; the
    // comparison leaves the registration of a newer panel alone.
    if (single == this) single = nullptr;
}

void DeckPanel::describe(ClassBuilder<DeckPanel>& c) {
    c.field("deckTrans", &DeckPanel::deckTrans).operation("OnGameStart", &DeckPanel::OnGameStart);
}

void DeckPanel::awake() {
    Extension::awake();
    single = this;
}

void DeckPanel::start() {
    // The log is static and outlives a panel, so lines from an earlier one are dropped here, as
    // are lines written between this panel's awake and its start.
    deckCardLog.clear();
}

void DeckPanel::onDestroy() {
    if (single == this) single = nullptr;
}

GameObject& DeckPanel::container() {
    // deckTrans is a weak link: when it is unset or its object has gone, the panel's own object
    // holds the cards.
    GameObject* trans = deckTrans.get();
    return trans ? *trans : gameObject();
}

GameObject* DeckPanel::DeckTrans() {
    return single ? &single->container() : nullptr;
}

std::vector<NotFloor*> DeckPanel::DeckCards() {
    std::vector<NotFloor*> cards;
    GameObject* trans = DeckTrans();
    if (!trans) return cards;
    // Children without a piece and pieces already marked destroyed are left out. The result is a
    // snapshot of plain pointers that doesn't follow later changes of the deck.
    for (GameObject* child : trans->children())
        if (NotFloor* card = child->getBehaviour<NotFloor>(); card && !card->IsThisDestroyed())
            cards.push_back(card);
    return cards;
}

NotFloor* DeckPanel::createAndAddDeckCard(const Template& cardPrefab) {
    GameObject* trans = DeckTrans();
    if (!trans) {
        log::warn("no deck panel: \"{}\" is not added to the deck", cardPrefab.name());
        return nullptr;
    }
    NotFloor& card = instantiateCard(cardPrefab, *trans);
    card.setLocalPosition({0, 0});
    card.setLocation(std::make_unique<NotFloorInDeck>());
    deckCardLog += "Add " + cardPrefab.name() + "\n";
    return &card;
}

std::vector<NotFloor*> DeckPanel::createAndAddDeckCards(const std::vector<const Template*>& cardPrefabs) {
    std::vector<NotFloor*> cards;
    // Null templates are skipped, so the result can be shorter than the input and its indexes need
    // not match.
    for (const Template* prefab : cardPrefabs)
        if (prefab)
            if (NotFloor* card = createAndAddDeckCard(*prefab)) cards.push_back(card);
    return cards;
}

NotFloor* DeckPanel::createAndAddDeckCardAndFly(const Template& cardPrefab, Vec2 startFlyPosition) {
    NotFloor* card = createAndAddDeckCard(cardPrefab);
    if (!card) return nullptr;
    // The card is already a child of the container here; only its world position is moved to the
    // start, from where it travels back to the container. DeckTrans() can't be null, because the
    // creation above succeeded.
    card->setPosition(startFlyPosition);
    card->Move(DeckTrans()->position().xy());
    PlayerHinter::hintPlayer("已添加");
    return card;
}

bool DeckPanel::remove(NotFloor& deckCard) {
    std::vector<NotFloor*> cards = DeckCards();
    if (std::find(cards.begin(), cards.end(), &deckCard) == cards.end()) {
        log::warn("要移除的卡不存在");
        return false;
    }
    // The name is copied first because the log line is written after the destruction is requested.
    // Detaching before destroying takes the card out of DeckCards() at once, whenever the
    // destruction itself takes effect.
    std::string name = deckCard.gameObject().name();
    deckCard.gameObject().setParent(nullptr);
    deckCard.destroyGameObject();
    deckCardLog += "Remove " + name + "\n";
    return true;
}

std::string DeckPanel::getOrRemoveDeckCardLog(bool isRemove) {
    std::string log = deckCardLog;
    if (isRemove) deckCardLog.clear();
    return log;
}

void DeckPanel::OnGameStart() {
    // An order of 3 gives the line "第3关开始".
    if (stageOrderInAllStage) deckCardLog += "第" + std::to_string(stageOrderInAllStage()) + "关开始\n";
}

Archive DeckPanel::getArchive() {
    Archive archive = Extension::getArchive();
    archive.Add("DeckCards", ArchiveValue(getExtensionListArchives(DeckCards())));
    return archive;
}

void DeckPanel::initializeByArchive(const Archive& archive) {
    // First pass: each template is resolved and each record copied before anything is touched, so
    // a throw leaves the present deck as it was. An archive without "DeckCards" leaves this list
    // empty, and the deck ends up empty.
    std::vector<std::pair<const Template*, Archive>> saved;
    if (const ArchiveValue* cards = archive.find("DeckCards")) {
        for (const ArchiveValue& value : Archive::readSequence(*cards, "DeckCards")) {
            const Archive& record = Archive::readArchive(value);
            std::string name = record.get<std::string>("PrefabName").value_or("");
            const Template* prefab = ResourceLoader::getPrefabNoWarning(name);
            if (!prefab || !prefab->component<NotFloor>())
                throw GameError("deck: no card template named \"" + name + "\"");
            saved.emplace_back(prefab, record);
        }
    }
    Extension::initializeByArchive(archive);
    // DeckCards() returns its own vector, so detaching children inside the loop doesn't disturb
    // the iteration.
    for (NotFloor* card : DeckCards()) {
        card->gameObject().setParent(nullptr);
        card->destroyGameObject();
    }
    for (const auto& [prefab, record] : saved) {
        NotFloor& card = instantiateCard(*prefab, container());
        // The record is applied first, so the position and location set after it win over whatever
        // it restored.
        card.initializeByArchive(record);
        card.setLocalPosition({0, 0});
        card.setLocation(std::make_unique<NotFloorInDeck>());
    }
}

}  // namespace cg
