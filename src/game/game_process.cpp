#include "game/game_process.h"

#include "core/battle_durations.h"
#include "core/resource_loader.h"
#include "game/game_classes.h"
#include "platform/content_directories.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace cg {

GameProcess::GameProcess(const GameOptions& options) : options_(options) {
    if (options.dataDirectory) files::setDataRoot(*options.dataDirectory);
    Preferences::reset();
    if (options.seed) Random::setSeedOverride(*options.seed);
    if (options.fast) {
        BattleDurations::fillTime = 0;
        BattleDurations::attackTime = 0;
        BattleDurations::putCardTime = 0;
    }
    setContentDirectories(options.contentDirectories);
    registerGameClasses(classes_);
    ResourceLoader::initialize(classes_, contentDirectories());
    engine_ = std::make_unique<Engine>();
}

GameProcess::~GameProcess() {
    engine_.reset();
    ResourceLoader::shutdown();
    Random::clearSeedOverride();
    Preferences::reset();
}

}  // namespace cg
