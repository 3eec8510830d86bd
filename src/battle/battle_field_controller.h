#pragma once
// BattleFieldController: the battle root. It owns the battle's global notifier, the relics and
// forever blessings (children "Relics" and "ForeverBlessings"), the copper coins of the battle and
// the running number that names objects. When it is created without a stage below it and with no
// snapshot to restore, it instantiates the chosen stage.
#include <optional>
#include <string>
#include <vector>

#include "core/extension.h"
#include "events/coroutine_notifier.h"
#include "platform/content_template.h"
#include "platform/media_refs.h"

namespace cg {

class SceneController;
class SoundPlayer;

class BattleFieldController : public Extension {
    CG_CLASS(BattleFieldController, Extension)
  public:
    int copperCoin = 0;
    int objectOrder = 0;
    Weak<Behaviour> currentExecutor;
    Weak<SoundPlayer> soundEffect;  // authored: plays one-shot effects

    // Plays the clip on the sound player, when a clip is given.
    void playSoundEffect(const SoundRef& clip);

    // The live root, or nullptr.
    static BattleFieldController* BC() { return bc; }
    // The stage template of the next battle, the snapshot file to restore, the start relic.
    static inline const Template* SelectMap = nullptr;
    static inline std::optional<std::string> ReloadFilePath;
    static inline std::optional<std::string> StartRelicPrefabName;
    static bool IsReloadGame() { return ReloadFilePath.has_value(); }

    CoroutineNotifier& GlobalGameEventsNotifier() { return globalGameEventsNotifier; }
    GameObject* ForeverBlessingsTrans();
    GameObject* RelicsTrans();
    bool IsGuide() const { return prefabName.find("Stage_Guide") != std::string::npos; }

    int CopperCoin() const { return copperCoin; }
    // Refreshes the HUD copper text.
    void setCopperCoin(int value);
    int ObjectOrder() const { return objectOrder; }
    Behaviour* CurrentExecutor() const { return currentExecutor.get(); }
    void setCurrentExecutor(Behaviour* b) { currentExecutor = b; }

    // The running number for names: returns it, then counts on (the first is 0).
    int getAndAddObjectOrder() { return objectOrder++; }
    void hintPlayer(const std::string& text);
    // The next-turn button: ignored while the player may not act.
    void letNextTurn();
    // The player gives up the rest of the turn's put energy; the turn passes and the put energy
    // the next turn restores is paid out in copper.
    void cleanPutEnergy();
    void createAllForeverBlessings();
    // Menu actions.
    void Restart();
    void SaveAndGoToMainMenu();
    // Whether leaving now writes the battlefield snapshot: not lost, not won unless a rogue
    // controller names a next map, and the stage may be saved.
    bool IsSnapshotSavedOnLeave() const;

    // Extension keys plus "copperCoin", "objectOrder", "blessingPrefabNames", "relicPrefabNames".
    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<BattleFieldController>& c);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    // Throws GameError naming every hook of the game that is not set.
    static void requireHooks();
    Task cleanPutEnergyTask();
    static std::vector<std::string> childPrefabNames(GameObject* holder);
    GameObject& holder(const char* name);

    static inline BattleFieldController* bc = nullptr;
    CoroutineNotifier globalGameEventsNotifier;
};

}  // namespace cg
