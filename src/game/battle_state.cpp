/*
 * Builds a JSON snapshot of the running game from its live objects, without changing them. Scene,
 * clock, saves and profile are written first and need no battle; the battle's keys follow only
 * when a scene controller exists. Pieces on the grid and cards in the hand share one description,
 * while the piles are listed by name. Parts that may be absent become null or an empty array, so
 * the set of battle keys stays the same.
 */
#include "game/battle_state.h"

#include "battle/battle_field_controller.h"
#include "battle/deck/deck_panel.h"
#include "battle/display/player_healths_panel.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "modes/game_archive_manager.h"
#include "modes/interlude.h"
#include "persistence/game_archive_files.h"
#include "persistence/persistent_game_data.h"
#include "core/entity_attachment.h"
#include "core/enums/battle_phases.h"
#include "core/enums/camps.h"
#include "events/game_controller.h"
#include "platform/engine.h"

namespace cg {
namespace {
using nlohmann::json;

// A null card stays in the list as null, so positions and length match the pile.
json names(const std::vector<NotFloor*>& cards) {
    json out = json::array();
    for (NotFloor* card : cards) out.push_back(card ? json(card->PrefabName()) : json(nullptr));
    return out;
}

// One entry per hand slot, null when the slot is empty, so an index in the array is the slot's
// index. Without a hand the array is empty.
json handState(CardsPanel* hand) {
    json out = json::array();
    if (!hand) return out;
    for (CardGrid* grid : hand->CardGrids()) {
        NotFloor* card = grid ? grid->CurrentCard() : nullptr;
        out.push_back(card ? pieceState(*card, false) : json(nullptr));
    }
    return out;
}

}  // namespace

// The z coordinate is left out.
json worldPoint(const GameObject& object) {
    Vec3 at = object.position();
    return json::array({at.x, at.y});
}

json pieceState(NotFloor& piece, bool withCell) {
    json out = json::object();
    // Cards in the hand are described without a cell or world position.
    if (withCell) {
        out["x"] = piece.gridPosition.x;
        out["y"] = piece.gridPosition.y;
        out["world"] = worldPoint(piece.gameObject());
    }
    out["name"] = piece.PrefabName();
    out["camp"] = enumName(piece.camp);
    out["power"] = piece.Power();
    out["recoverPower"] = piece.RecoverPower();
    out["level"] = piece.Level();
    out["useTimes"] = piece.UseTimes();
    json tags = json::array();
    for (NotFloorTags tag : piece.Tags()) tags.push_back(enumName(tag));
    out["tags"] = std::move(tags);
    json abilities = json::array();
    // Null abilities are skipped, so this array can be shorter than the piece's own list.
    for (EntityAttachment* ability : piece.Abilities())
        if (ability) abilities.push_back(ability->PrefabName());
    out["abilities"] = std::move(abilities);
    out["sleep"] = piece.isSleep;
    out["freeze"] = piece.isFreeze;
    return out;
}

json battleState(Engine& engine) {
    json state = json::object();
    state["scene"] = engine.activeScene().name();
    state["frame"] = engine.frameCount();
    state["time"] = engine.time();
    SceneController* sc = SceneController::SC();
    state["battle"] = sc != nullptr;
    // A braced list of pairs that each begin with a string becomes a JSON object; an entry of
    // another shape would turn the whole value into an array.
    state["saves"] = {{"battlefield", GameArchiveFiles::IsFileExists(GameArchiveFiles::BATTLEFIELD_FILE())},
                      {"firstTurn", GameArchiveFiles::IsFileExists(GameArchiveFiles::BATTLEFIELD_FIRSTTURN_FILE())}};
    state["profile"] = {{"GoldCoin", PersistentGameData::GoldCoin()},
                        {"SilverCoin", PersistentGameData::SilverCoin()},
                        {"WinTimes", PersistentGameData::WinTimes()},
                        {"FailTimes", PersistentGameData::FailTimes()},
                        {"LatestAchiveMapName", PersistentGameData::LatestAchiveMapName()},
                        {"ArchiveVersionLog", PersistentGameData::ArchiveVersionLog()},
                        {"IsPassGuide", PersistentGameData::IsPassGuide()}};
    state["transition"] = Interlude::Single() != nullptr;
    // Without a battle the object ends here, so a reader must check "battle" before using the keys
    // below.
    if (!sc) return state;
    GameArchiveManager* archives = GameArchiveManager::Singleton();
    state["reloaded"] = archives && archives->IsReloaded();

    GameController* gc = GameController::GC();
    // With no game controller nothing holds control back, so it is reported as allowed with no
    // resistors.
    state["playerControl"] = !gc || gc->IsAllowPlayerControl();
    state["resistors"] = gc ? json(gc->PlayerControlResistors()) : json::array();
    state["turn"] = sc->turnCount;
    state["phase"] = enumName(sc->battlePhase);
    state["putEnergy"] = sc->PutEnergy();
    state["maxPutEnergy"] = sc->MaxPutEnergy();
    state["moveEnergy"] = sc->MoveEnergy();
    state["canDragPut"] = sc->IsCanDragPut();
    PlayerHealthsPanel* health = PlayerHealthsPanel::Single();
    // Null tells a missing panel from a health or shield of 0.
    state["health"] = health ? json(health->HealthValue()) : json(nullptr);
    state["shield"] = health ? json(health->PlayerShield()) : json(nullptr);
    state["wave"] = sc->currentWaveOrder;
    state["waves"] = sc->WaveCount();
    state["bossAppeared"] = sc->isBossAppear;
    BattleFieldController* bc = BattleFieldController::BC();
    state["copper"] = bc ? json(bc->CopperCoin()) : json(nullptr);
    state["columns"] = sc->xColumn;
    state["rows"] = sc->yRow;

    json grid = json::array();
    // The row bound is inclusive and the column bound is not: 5 columns and 6 rows visit y 0 to 6
    // and x 0 to 4, 35 cells. Empty cells are left out, which is why each piece carries its own x
    // and y.
    for (int y = 0; y <= sc->yRow; ++y)  // the waiting row above the top included
        for (int x = 0; x < sc->xColumn; ++x)
            if (NotFloor* piece = sc->getNotFloor(x, y)) grid.push_back(pieceState(*piece, true));
    state["grid"] = std::move(grid);
    json strays = json::array();
    // Strays are given by name and world position only, with no cell.
    for (NotFloor* piece : NotFloorsController::strays())
        strays.push_back({{"name", piece->PrefabName()}, {"world", worldPoint(piece->gameObject())}});
    state["strays"] = std::move(strays);

    CardsPanel* hand = CardsPanel::Single();
    state["hand"] = handState(hand);
    // Both piles belong to the hand and are empty arrays without it. The deck is read through a
    // static call, so it is listed either way.
    state["willDraw"] = hand ? names(hand->WillDrawCards()) : json::array();
    state["discarded"] = hand ? names(hand->DiscardedCardsCopy()) : json::array();
    state["deck"] = names(DeckPanel::DeckCards());
    return state;
}

}  // namespace cg
