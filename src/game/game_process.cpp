/*
 * Brings one game up in a fixed order and takes it down again. The constructor applies the options
 * to process-wide settings, loads the content, creates the engine, then registers the scenes and
 * wires the hooks. release undoes this for both the destructor and a constructor that fails at the
 * common constants. As these settings are shared by the whole process, two games at once would
 * overwrite each other's.
 */
#include "game/game_process.h"

#include "battle/battle_field_controller.h"
#include "battle/battle_hooks.h"
#include "battle/display/player_hinter.h"
#include "battle/handbook.h"
#include "battle/instantiate_stage.h"
#include "battle/piece_catalogue.h"
#include "core/battle_durations.h"
#include "core/common_constants.h"
#include "core/resource_loader.h"
#include "game/battle_entry.h"
#include "game/game_classes.h"
#include "game/game_hooks.h"
#include "game/play_session.h"
#include "modes/scene_flow.h"
#include "platform/content_directories.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace cg {

GameProcess::GameProcess(const GameOptions& options)
    : options_(options),
      fillTime_(BattleDurations::fillTime),
      attackTime_(BattleDurations::attackTime),
      putCardTime_(BattleDurations::putCardTime) {
    // Must come before the log file is enabled, because an empty log directory is resolved through
    // files::dataRoot().
    if (options.dataDirectory) files::setDataRoot(*options.dataDirectory);
    if (options.logDirectory)
        log::enableLogFile(options.logDirectory->empty() ? files::dataRoot() : *options.logDirectory);
    files::openDataRoot();
    Preferences::reset();
    if (options.seed) Random::setSeedOverride(*options.seed);
    if (options.fast) {
        BattleDurations::fillTime = 0;
        BattleDurations::attackTime = 0;
        BattleDurations::putCardTime = 0;
    }
    setContentDirectories(options.contentDirectories);
    // The class registry has to be filled before ResourceLoader receives it to load the content.
    registerGameClasses(classes_);
    ResourceLoader::initialize(classes_, contentDirectories());
    engine_ = std::make_unique<Engine>();
    try {
        // The one configuration object of the game, for as long as the engine lives.
        CommonConstants::createFromContent();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the clean-up is
        // called by hand.
        release();
        throw;
    }
    registerBattleScene(*engine_);
    registerStartScene(*engine_);
    wireGameHooks();
    // A new run from the menu: the rogue run's first map, or the first battle of other content.
    SceneFlow::newRunTarget = [] {
        // Looked up at each new run, not when wired, so content without a battle fails only when a
        // run is started.
        std::optional<PlayTarget> first = firstBattle();
        if (!first) throw GameError("the content holds no battle to start");
        return std::pair<std::string, std::string>{first->map, first->stage};
    };
}

GameProcess::~GameProcess() {
    release();
}

void GameProcess::release() {
    // The engine goes first, while the hooks and the loaded content are still there for anything
    // its destruction runs.
    engine_.reset();
    // The battle's process-wide choices and records go with the game that made them.
    unwireGameHooks();
    SceneFlow::startOnArrival = false;
    SceneFlow::newRunTarget = nullptr;
    BattleFieldController::SelectMap = nullptr;
    BattleFieldController::ReloadFilePath.reset();
    BattleFieldController::StartRelicPrefabName.reset();
    InstantiateStage::StagePrefab = nullptr;
    // The result is dropped on purpose: hints left unread must not show up in the next game's
    // answers.
    PlayerHinter::takeShownHints();
    Handbook::clear();
    PieceCatalogue::reset();
    ResourceLoader::shutdown();
    Random::clearSeedOverride();
    BattleDurations::fillTime = fillTime_;
    BattleDurations::attackTime = attackTime_;
    BattleDurations::putCardTime = putCardTime_;
    Preferences::reset();
    if (options_.logDirectory) log::disableLogFile();
}

}  // namespace cg
