// CardsPanel: building the hand and refilling its empty slots.
#include "battle/battle_tasks.h"
#include "battle/deck/deck_panel.h"
#include "battle/deck/stage_deck_panel.h"
#include "battle/events/fill_card_slot_event.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/game_controller.h"

namespace cg {

// Builds one slot per column, hands the deck's cards to the draw pile and finishes only after the
// first fill has. Without a scene controller there are 0 columns, so the hand gets no slots.
Task CardsPanel::init() {
    Weak<CardsPanel> self = this;
    SceneController* sc = SceneController::SC();
    int columns = sc ? sc->xColumn : 0;
    if (!cardGridPrefab) throw GameError("the hand has no slot template");
    for (int i = 0; i < columns; ++i) {
        GameObject& object = cardGridPrefab->instantiate(CardGridsTrans());
        CardGrid* grid = object.getBehaviour<CardGrid>();
        if (!grid) throw GameError("the hand's slot template carries no CardGrid");
        cardGrids.emplace_back(grid);
        // Order and x are both the column index, which lets putCardCoro compare a slot's order
        // with a cell's x.
        grid->setOrder(i);
        grid->setX(static_cast<float>(i));
    }
    std::vector<const NotFloor*> deck;
    for (NotFloor* card : DeckPanel::DeckCards()) deck.push_back(card);
    createAndAddCardsToWillDrawCards(deck, true);
    co_await BattleTasks::startOnController(fillCardSlot(FillCardSlotTypes::Direct), *this, "fillCardSlot");
    (void)self;
}

// Direct fills the empty slots at once in random order; RightToLeft shifts cards left step by step
// and feeds new ones in at the right end. An inactive hand returns without filling or sending the
// event.
Task CardsPanel::fillCardSlot(FillCardSlotTypes type) {
    Weak<CardsPanel> self = this;
    if (!gameObject().activeInHierarchy()) co_return;
    if (type == FillCardSlotTypes::Direct) {
        std::vector<CardGrid*> filled = EmptyGrids();
        if (!filled.empty()) {
            if (StageDeckPanel* stageDeck = StageDeckPanel::Single()) stageDeck->buttonShake();
            std::vector<CardGrid*> rest = filled;
            Random& random = battleRandom();
            // Each slot is picked once, since it leaves the list: with slots 1, 4 and 6 empty, j =
            // 1 serves slot 4 and leaves 1 and 6.
            while (!rest.empty()) {
                auto j = static_cast<std::size_t>(random.range(static_cast<int>(rest.size())));
                startTask(addNextCardAndCardFly(Weak<CardGrid>(rest[j])), "addNextCardAndCardFly");
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
        // The flights are not awaited, so this wait alone sets when the event goes out. The event
        // lists the slots found empty at the start, and is sent even if there were none.
        co_await waitSeconds(GameController::FillTime());
        auto record = std::make_shared<FillCardSlotEvent>();
        for (CardGrid* grid : filled) record->FilledCardGrids.emplace_back(grid);
        co_await BattleTasks::notify(EventEnums::OnFillCardSlot, record);
    } else if (type == FillCardSlotTypes::RightToLeft) {
        // The panel may be gone after a wait, so self is tested before each step. The loop ends
        // when a step neither shifts nor adds a card.
        while (self && rightToLeftFillCardSlotOnece()) {
            co_await waitSeconds(GameController::FillTime());
        }
    }
}

// Moves each card at most one slot left, then draws into the last slot if it is empty. Going from
// left to right lets a whole row close up in one step: A _ B C becomes A B C _, and the last slot
// then gets a new card.
bool CardsPanel::rightToLeftFillCardSlotOnece() {
    std::vector<CardGrid*> grids = CardGrids();
    bool changed = false;
    for (std::size_t i = 1; i < grids.size(); ++i) {
        NotFloor* card = grids[i]->CurrentCard();
        if (!card || grids[i - 1]->CurrentCard()) continue;
        card->Move(card->Position() - Vec2{1, 0}, GameController::FillTime());
        placeInSlot(*card, *grids[i - 1]);
        changed = true;
    }
    if (grids.empty()) return changed;
    CardGrid& last = *grids.back();
    if (last.CurrentCard()) return changed;
    NotFloor* card = addNextCardTo(last);
    if (!card) return changed;
    // Starts the new card one column right of the last slot: with 9 slots it starts at x = 9 and
    // glides to 8, in step with the shifted cards.
    card->setX(static_cast<float>(grids.size()));
    card->setLocalPosition({card->LocalX(), 0});
    card->Move(card->Position() - Vec2{1, 0}, GameController::FillTime());
    return true;
}

// The card is added to the slot first and only then flies there from the deck button, or from (0,
// 0) without a stage deck. If no card comes, nothing happens.
Task CardsPanel::addNextCardAndCardFly(Weak<CardGrid> grid) {
    if (!grid) co_return;
    Weak<NotFloor> card = addNextCardTo(grid->Order());
    if (!card) co_return;
    StageDeckPanel* stageDeck = StageDeckPanel::Single();
    Vec2 button = stageDeck ? stageDeck->ButtonPosition() : Vec2{0, 0};
    card->setPosition(button);
    co_await card->startTask(card->MoveWithTrail(grid->Position()), "MoveWithTrail");
}

Task CardsPanel::addNextCardAndCardFly(int index) {
    Weak<CardGrid> grid = getCardGrid(index);
    if (!grid) co_return;
    co_await BattleTasks::startOnController(addNextCardAndCardFly(grid), *this, "addNextCardAndCardFly");
}

}  // namespace cg
