/*
 * Runs the root object of a battle: it publishes itself in bc, builds a new stage or restores a
 * snapshot, and handles the player's turn, restart and leave commands. awake sets up the links
 * and, for a new battle, the stage, blessings and start relic; start then performs a requested
 * restore and shows the coins. Work belonging to other layers goes through BattleHooks, whose
 * required entries are checked before anything else. Restart works by leaving a path in
 * ReloadFilePath for the root of the next battle scene.
 */
#include "battle/battle_field_controller.h"

#include "platform/sound_player.h"

#include "battle/battle_hooks.h"
#include "battle/battle_links.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_hinter.h"
#include "battle/instantiate_stage.h"
#include "battle/scene_controller.h"
#include "battle/turns/turn_hooks.h"
#include "core/battle_context.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "persistence/game_archive_files.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(BattleFieldController)

void BattleFieldController::playSoundEffect(const SoundRef& clip) {
    if (!clip) return;
    if (SoundPlayer* player = soundEffect.get()) player->playOneShot(clip);
}

void BattleFieldController::describe(ClassBuilder<BattleFieldController>& c) {
    using B = BattleFieldController;
    // Both names reach the same coin count, but the CopperCoin property writes through
    // setCopperCoin and so refreshes the display, while the field does not.
    c.field("copperCoin", &B::copperCoin).field("objectOrder", &B::objectOrder);
    c.privateField("soundEffect", &B::soundEffect);
    c.property("CopperCoin", &B::CopperCoin, &B::setCopperCoin)
        .property("ObjectOrder", &B::ObjectOrder)
        .property("IsGuide", &B::IsGuide);
    c.operation("letNextTurn", &B::letNextTurn)
        .operation("cleanPutEnergy", &B::cleanPutEnergy)
        .operation("Restart", &B::Restart)
        .operation("SaveAndGoToMainMenu", &B::SaveAndGoToMainMenu);
}

void BattleFieldController::awake() {
    // Comes first so that a missing hook throws before bc and the shared links point at this
    // object.
    requireHooks();
    bc = this;
    // Both links read bc when called and do not capture this, so they follow whichever root is
    // current and have a fallback when there is none.
    BattleContext::getAndAddObjectOrder = [] { return bc ? bc->getAndAddObjectOrder() : 0; };
    BattleLinks::globalGameEventsNotifier = []() -> CoroutineNotifier* {
        return bc ? &bc->globalGameEventsNotifier : nullptr;
    };
    Extension::awake();
    // A reload skips all of this, since its stage, blessings and relics come from the snapshot. A
    // SceneController already among the children skips it too.
    if (!IsReloadGame() && !gameObject().getBehaviourInChildren<SceneController>(true)) {
        if (SelectMap)
            SelectMap->instantiate(gameObject());
        else
            log::warn("no stage is chosen for the battle");
        createAllForeverBlessings();
        if (StartRelicPrefabName) {
            if (BattleHooks::addStartRelic)
                BattleHooks::addStartRelic(*StartRelicPrefabName);
            else
                log::warn("the start relic {} cannot be given: no relic panel", *StartRelicPrefabName);
        }
    }
}

void BattleFieldController::onDestroy() {
    // If another root has already taken over bc, destroying this one must not clear the links the
    // newer one uses.
    if (bc != this) return;
    bc = nullptr;
    BattleContext::getAndAddObjectOrder = nullptr;
    BattleLinks::globalGameEventsNotifier = nullptr;
}

void BattleFieldController::requireHooks() {
    // Gathers the names from both hook tables before throwing, so one error lists them all, as in
    // "a, b".
    std::vector<std::string> missing = BattleHooks::unset();
    for (std::string& name : TurnHooks::unset()) missing.push_back(std::move(name));
    if (missing.empty()) return;
    std::string list;
    for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
    throw GameError("the battle cannot start: the game did not set " + list);
}

void BattleFieldController::start() {
    if (ReloadFilePath) {
        // Read once: the battles after this one start new unless asked again.
        std::string path = *ReloadFilePath;
        ReloadFilePath.reset();
        try {
            // Any stage already under the root goes at once, not at a later point, so that the
            // restore does not meet a second SceneController.
            if (SceneController* sc = gameObject().getBehaviourInChildren<SceneController>(true))
                Engine::get().destroyImmediate(sc->gameObject());
            if (!BattleHooks::restoreSnapshot) throw GameError("no snapshot restore is available");
            BattleHooks::restoreSnapshot(*this, path);
        } catch (const std::exception& e) {
            log::warn("{}", e.what());
            // Has its own try: failing to clean the file is logged and must not keep the player
            // from being sent back to the start.
            try {
                GameArchiveFiles::cleanFile(GameArchiveFiles::BATTLEFIELD_FILE());
            } catch (const std::exception& removal) {
                log::warn("{}", removal.what());
            }
            if (BattleHooks::forceReturnToStart)
                BattleHooks::forceReturnToStart("因未知原因,存档无法读取");
            else
                log::warn("因未知原因,存档无法读取");
            // Leaves before the coin display is refreshed, as the restore did not complete.
            return;
        }
    }
    // Assigns the field to itself for the sake of the setter, which shows the authored or restored
    // count on the main UI.
    setCopperCoin(copperCoin);
}

// Makes the child on first use. ForeverBlessingsTrans and RelicsTrans just look it up, so they can
// return null before anything was placed there.
GameObject& BattleFieldController::holder(const char* name) {
    if (GameObject* h = gameObject().findChild(name)) return *h;
    return gameObject().createChild(name);
}

GameObject* BattleFieldController::ForeverBlessingsTrans() {
    return gameObject().findChild("ForeverBlessings");
}

GameObject* BattleFieldController::RelicsTrans() {
    return gameObject().findChild("Relics");
}

void BattleFieldController::setCopperCoin(int value) {
    copperCoin = value;
    // Without a main UI the count is still stored; start shows it later through this same setter.
    if (MainSceneUI* ui = MainSceneUI::Single()) ui->showCopperCoin(copperCoin);
}

void BattleFieldController::hintPlayer(const std::string& text) {
    PlayerHinter::hintPlayer(text);
}

void BattleFieldController::letNextTurn() {
    // The player's press: ignored while a put, a fill or a turn change runs (a turn change begun
    // now would rearrange the board under it). The battle's own steps call the scene controller.
    if (GameController* gc = GameController::GC(); gc && !gc->IsAllowPlayerControl()) {
        log::info("不可操控");
        return;
    }
    if (SceneController* sc = SceneController::SC()) sc->letNextTurn();
}

void BattleFieldController::cleanPutEnergy() {
    log::info("玩家清除放置力");
    // The game controller's variant takes a lock along with the coroutine; without a controller
    // the task runs on this object, unlocked.
    if (GameController* gc = GameController::GC())
        gc->startCoroutineAndLock(cleanPutEnergyTask(), "BC.cleanPutEnergy");
    else
        startTask(cleanPutEnergyTask(), "BC.cleanPutEnergy");
}

Task BattleFieldController::cleanPutEnergyTask() {
    // Weak references, because the root or the scene controller may be destroyed while the task is
    // suspended.
    Weak<BattleFieldController> self = this;
    Weak<SceneController> sc = SceneController::SC();
    if (!sc || sc->battlePhase != BattlePhases::Continue) co_return;
    // Spending the energy ends the turn; the pay is counted on the energy the new turn restored
    // (what the button's label shows, MainSceneUI::showPutEnergy).
    co_await sc->addPutEnergy(-sc->putEnergy);
    // The check before the wait no longer holds after it, so both are tested again before being
    // used.
    if (!sc || !self) co_return;
    // copperCoin is read after the wait, so coins gained in the meantime are kept in the sum.
    setCopperCoin(copperCoin + sc->AddCopperValueWhenManualNextTurn());
}

void BattleFieldController::createAllForeverBlessings() {
    if (!BattleHooks::ownedForeverBlessings) return;
    // Each owned copy becomes an object of its own: a count of 3 makes three children. An unknown
    // name is logged and skipped, and the rest are still created.
    for (const auto& [name, count] : BattleHooks::ownedForeverBlessings()) {
        const Template* t = ResourceLoader::getPrefabNoWarning(name);
        if (!t) {
            log::warn("no template named {} for a forever blessing", name);
            continue;
        }
        for (int i = 0; i < count; ++i) t->instantiate(holder("ForeverBlessings"));
    }
}

void BattleFieldController::Restart() {
    // A guide is started over through its own flow and uses no snapshot.
    if (IsGuide()) {
        if (BattleHooks::gotoGuide)
            BattleHooks::gotoGuide(prefabName);
        else
            log::warn("Restart: no guide flow");
        return;
    }
    // The battle scene, built again, makes this root and restores the first turn's snapshot.
    InstantiateStage::StagePrefab = ResourceLoader::getPrefabNoWarning(prefabName);
    // Must be set before the scene is reloaded, because the new root consults it while starting
    // up.
    ReloadFilePath = GameArchiveFiles::BATTLEFIELD_FIRSTTURN_FILE().string();
    if (BattleHooks::reloadBattleScene)
        BattleHooks::reloadBattleScene();
    else
        log::warn("Restart: no scene flow");
}

// Decides whether leaving keeps a battle to come back to: a stage must exist, the battle must not
// be lost, and isCannotSave must be off.
bool BattleFieldController::IsSnapshotSavedOnLeave() const {
    SceneController* sc = gameObject().getBehaviourInChildren<SceneController>(true);
    if (!sc) return false;
    if (sc->battlePhase == BattlePhases::Fail) return false;
    // A win is worth saving just when another map follows; with no next map there is nothing to
    // continue.
    if (sc->battlePhase == BattlePhases::Win && sc->NextMapPrefabName().empty()) return false;
    return !sc->isCannotSave;
}

void BattleFieldController::SaveAndGoToMainMenu() {
    if (IsGuide()) {
        // A guide records its map name in place of a battlefield snapshot.
        if (BattleHooks::setLatestAchiveMapName) BattleHooks::setLatestAchiveMapName(prefabName);
    } else if (IsSnapshotSavedOnLeave()) {
        if (BattleHooks::saveBattlefieldArchiveToFile)
            BattleHooks::saveBattlefieldArchiveToFile();
        else
            log::warn("SaveAndGoToMainMenu: no snapshot writer");
    }
    // Reached whether or not something was saved, so a missing snapshot writer does not hold the
    // player in the battle.
    if (BattleHooks::gotoStartScene)
        BattleHooks::gotoStartScene();
    else
        log::warn("SaveAndGoToMainMenu: no scene flow");
}

std::vector<std::string> BattleFieldController::childPrefabNames(GameObject* h) {
    std::vector<std::string> names;
    if (!h) return names;
    // Keeps child order and repeats, and passes over children without an Extension. A null holder
    // gives an empty list.
    for (GameObject* child : h->children())
        if (Extension* e = child->getBehaviour<Extension>()) names.push_back(e->prefabName);
    return names;
}

Archive BattleFieldController::getArchive() {
    Archive archive = Extension::getArchive();
    // Blessings and relics are stored as template names alone. Two copies of one blessing give its
    // name twice, and initializeByArchive then makes two objects again.
    ArchiveValue::Sequence blessings, relics;
    for (std::string& n : childPrefabNames(ForeverBlessingsTrans())) blessings.emplace_back(std::move(n));
    for (std::string& n : childPrefabNames(RelicsTrans())) relics.emplace_back(std::move(n));
    archive.Add("blessingPrefabNames", ArchiveValue(std::move(blessings)));
    archive.Add("relicPrefabNames", ArchiveValue(std::move(relics)));
    return archive;
}

void BattleFieldController::initializeByArchive(const Archive& archive) {
    Extension::initializeByArchive(archive);
    for (const char* key : {"blessingPrefabNames", "relicPrefabNames"}) {
        auto names = archive.get<std::vector<std::string>>(key);
        // An archive without the key leaves that holder as it is.
        if (!names) continue;
        const char* where = std::string_view(key) == "blessingPrefabNames" ? "ForeverBlessings" : "Relics";
        for (const std::string& name : *names) {
            const Template* t = ResourceLoader::getPrefabNoWarning(name);
            // Stricter than createAllForeverBlessings: an unknown name stops the restore, though
            // objects made for earlier names are already in place.
            if (!t) throw GameError("no template named " + name + " to restore under " + where);
            t->instantiate(holder(where));
        }
    }
}

}  // namespace cg
