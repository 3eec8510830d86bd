/*
 * Packs the state of the battle into one string of bytes, so that two moments can be compared by
 * plain string equality. The order of writes is the format: each part is fixed in size, preceded
 * by its length or count, or closed off by a mark. It covers much the same fields as the JSON
 * state but leaves out the frame, the clock and world positions, which could differ though no move
 * was made. The simulator compares keys from before and after an action, so a change in a field
 * not written here goes unnoticed.
 */
#include "game/board_key.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "battle/battle_field_controller.h"
#include "battle/deck/deck_panel.h"
#include "battle/display/player_healths_panel.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/entity_attachment.h"
#include "events/game_controller.h"
#include "platform/engine.h"

namespace cg {
namespace {

// Appends fixed-size numbers and length-prefixed texts, so no two different states pack alike.
class KeyWriter {
  public:
    // Clears the caller's string and writes straight into it, so one buffer can serve many keys.
    // The string must outlive the writer.
    explicit KeyWriter(std::string& out) : out_(out) { out_.clear(); }
    // Copies the eight bytes as they lie in memory, so keys are for comparing within one program,
    // not for storing or exchanging.
    void number(std::int64_t value) { out_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void flag(bool value) { out_.push_back(value ? '1' : '0'); }
    void text(std::string_view value) {
        // The length keeps neighbouring texts apart: "ab", "c" and "a", "bc" would otherwise pack
        // the same.
        number(static_cast<std::int64_t>(value.size()));
        out_.append(value);
    }
    // A value that may be missing (null in the JSON state).
    void optionalNumber(bool present, std::int64_t value) {
        // The flag comes first, so a missing value differs from a present 0.
        flag(present);
        if (present) number(value);
    }
    void mark(char c) { out_.push_back(c); }

  private:
    std::string& out_;
};

void piece(KeyWriter& w, NotFloor& p, bool withCell) {
    w.mark('p');
    if (withCell) {
        w.number(p.gridPosition.x);
        w.number(p.gridPosition.y);
    }
    w.text(p.PrefabName());
    w.number(static_cast<int>(p.camp));
    w.number(p.Power());
    w.number(p.RecoverPower());
    w.number(p.Level());
    w.number(p.UseTimes());
    w.number(static_cast<std::int64_t>(p.Tags().size()));
    for (NotFloorTags tag : p.Tags()) w.number(static_cast<int>(tag));
    std::vector<EntityAttachment*> abilities = p.Abilities();
    // The count must use the same null test as the loop that writes the names. For one null among
    // three abilities it writes 2, then two names.
    std::int64_t named = 0;
    for (EntityAttachment* a : abilities) named += a != nullptr;
    w.number(named);
    for (EntityAttachment* a : abilities)
        if (a) w.text(a->PrefabName());
    w.flag(p.isSleep);
    w.flag(p.isFreeze);
}

// Null cards keep their place as a single flag, so a gap in a pile changes the key.
void names(KeyWriter& w, const std::vector<NotFloor*>& cards) {
    w.number(static_cast<std::int64_t>(cards.size()));
    for (NotFloor* card : cards) {
        w.flag(card != nullptr);
        if (card) w.text(card->PrefabName());
    }
}

}  // namespace

void boardKey(Engine& engine, std::string& out) {
    KeyWriter w(out);
    w.text(engine.activeScene().name());
    SceneController* sc = SceneController::SC();
    w.flag(sc != nullptr);
    // Without a battle the key is just the scene name and this flag.
    if (!sc) return;

    GameController* gc = GameController::GC();
    w.flag(!gc || gc->IsAllowPlayerControl());
    if (gc) {
        w.number(static_cast<std::int64_t>(gc->PlayerControlResistors().size()));
        for (const std::string& r : gc->PlayerControlResistors()) w.text(r);
    } else {
        // Writes the same zero count as an empty resistor list would.
        w.number(0);
    }
    w.number(sc->turnCount);
    w.number(static_cast<int>(sc->battlePhase));
    w.number(sc->PutEnergy());
    w.number(sc->MaxPutEnergy());
    w.number(sc->MoveEnergy());
    w.flag(sc->IsCanDragPut());
    PlayerHealthsPanel* health = PlayerHealthsPanel::Single();
    w.optionalNumber(health != nullptr, health ? health->HealthValue() : 0);
    w.optionalNumber(health != nullptr, health ? health->PlayerShield() : 0);
    w.number(sc->currentWaveOrder);
    w.number(sc->WaveCount());
    w.flag(sc->isBossAppear);
    BattleFieldController* bc = BattleFieldController::BC();
    w.optionalNumber(bc != nullptr, bc ? bc->CopperCoin() : 0);
    w.number(sc->xColumn);
    w.number(sc->yRow);

    // Empty cells write nothing; each piece holds its own cell, so moving one still changes the
    // key. The number of pieces is not written, and the mark after the loop ends the list.
    for (int y = 0; y <= sc->yRow; ++y)  // the waiting row above the top included
        for (int x = 0; x < sc->xColumn; ++x)
            if (NotFloor* p = sc->getNotFloor(x, y)) piece(w, *p, true);
    w.mark('h');
    CardsPanel* hand = CardsPanel::Single();
    if (hand) {
        for (CardGrid* grid : hand->CardGrids()) {
            NotFloor* card = grid ? grid->CurrentCard() : nullptr;
            w.flag(card != nullptr);
            if (card) piece(w, *card, false);
        }
    }
    w.mark('w');
    // Without a hand nothing stands between the marks, while an empty pile writes a count of 0, so
    // the two cases differ.
    if (hand) names(w, hand->WillDrawCards());
    w.mark('d');
    if (hand) names(w, hand->DiscardedCardsCopy());
    w.mark('k');
    names(w, DeckPanel::DeckCards());
}

}  // namespace cg
