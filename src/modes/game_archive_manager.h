#pragma once
// GameArchiveManager: the battlefield snapshot of the battle scene. It collects the whole running
// battle (floors, pieces, the scene controller with the hand and the grid controllers, the health
// panel, the handbook, the battle root with its relics and blessings, the deck) into one record,
// keeps the latest one in memory, writes it to a file, and rebuilds a battle from such a file.
//
// Snapshot record, keys in this order (kBattlefieldSnapshotKeys): "Floors", "NotFloors",
// "SceneController", "PlayerHealthsPanel", "HandbookPanel", "BattleFieldController", "DeckPanel".
#include <filesystem>
#include <optional>

#include "core/archive/archive.h"
#include "platform/behaviour.h"

namespace cg {

class BattleFieldController;

class GameArchiveManager : public Behaviour {
    CG_CLASS(GameArchiveManager, Behaviour)
  public:
    using path = std::filesystem::path;

    // The manager of the current battle scene, or nullptr.
    static GameArchiveManager* Singleton() { return singleton; }

    // Collects the running battle into archiveWillSave (no file is written). Ignored while a
    // collection runs; without a battle root and scene controller, nothing happens. Only the
    // pieces that the piece grid holds are collected.
    void collectBattlefieldData();
    // Writes archiveWillSave to the battlefield file, or to filePath. Without a snapshot: a
    // GameError.
    void saveBattlefieldArchiveToFile();
    void saveBattlefieldArchiveToFile(const path& filePath);
    // Deletes the battlefield file when present.
    static void cleanBattlefieldArchive();

    // Rebuilds the battle under `root` from the snapshot file; any problem is a GameError (the
    // battle root takes the failure path). The snapshot must belong to `root`'s template.
    void loadBattlefieldArchiveByPath(BattleFieldController& root, const path& filePath);
    void loadBattlefieldArchive(BattleFieldController& root);

    // The latest collected or loaded snapshot.
    const std::optional<Archive>& ArchiveWillSave() const { return archiveWillSave; }
    bool IsCollecting() const { return isCollecting; }
    // Whether the battle now running was rebuilt from a snapshot.
    bool IsReloaded() const { return reloaded; }

    // The map and the battle root a snapshot names (its "SceneController" and
    // "BattleFieldController" records' "PrefabName"); a GameError when it names none.
    static std::string snapshotMapName(const Archive& snapshot);
    static std::string snapshotRootName(const Archive& snapshot);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static inline GameArchiveManager* singleton = nullptr;
    std::optional<Archive> archiveWillSave;
    bool isCollecting = false;
    bool reloaded = false;
};

}  // namespace cg
