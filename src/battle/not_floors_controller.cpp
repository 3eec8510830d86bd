/*
 * Holds which piece stands in which cell, finds pieces the table has lost track of, and tallies
 * pieces created from the top. The table and the current controller's pointer are static, so cells
 * are written and strays sought without an instance; awake() gives the table its size. The tallies
 * belong to the instance, and the whole-battle one also travels through the archive.
 */
#include "battle/not_floors_controller.h"

#include "battle/not_floor.h"
#include "battle/run_state.h"
#include "battle/scene_controller.h"
#include "platform/error.h"

namespace cg {

std::deque<std::string>& NotFloorsController::nextReadyNFEENames() {
    return RunState::current().nextReadyNFEENames;
}

CG_DEFINE_CLASS(NotFloorsController)

void NotFloorsController::describe(ClassBuilder<NotFloorsController>&) {}

void NotFloorsController::awake() {
    Extension::awake();
    single_ = this;
    notFloorsFromTopCreateCount.clear();
    notFloorsFromTopCreateCountThisWave.clear();
    SceneController* sc = SceneController::SC();
    // With xColumn 5 and yRow 4 the table is 5 by 5, and y = 4 is the waiting row.
    notFloors_ = sc ? GridTable<NotFloor>(sc->xColumn, sc->yRow + 1) : GridTable<NotFloor>();
}

void NotFloorsController::onDestroy() {
    // If a later controller's awake() has already taken over the pointer and the shared table, the
    // older one's end must leave both alone.
    if (single_ == this) {
        single_ = nullptr;
        notFloors_ = GridTable<NotFloor>();
    }
}

void NotFloorsController::setNotFloor(int x, int y, NotFloor* piece) {
    // Writing a piece again into the cell it already holds throws too; nullptr skips the check, so
    // emptying an empty cell is fine.
    if (piece && notFloors_.get(x, y))
        throw GameError("NotFloor已存在-" + std::to_string(x) + "--" + std::to_string(y));
    notFloors_.set(x, y, piece);
}

std::vector<NotFloor*> NotFloorsController::strays() {
    std::vector<NotFloor*> out;
    SceneController* sc = SceneController::SC();
    GameObject* holder = sc ? sc->NotFloorsParentTrans() : nullptr;
    if (!holder) return out;
    for (GameObject* child : holder->children()) {
        NotFloor* piece = child->getBehaviour<NotFloor>();
        if (piece && !piece->IsThisDestroyed() && notFloors_.get(piece->gridPosition) != piece)
            out.push_back(piece);
    }
    return out;
}

int NotFloorsController::getNotFloorCreateCount(const std::string& templateName) const {
    // A lookup with [] would insert a zero entry, which getArchive() would then save.
    auto it = notFloorsFromTopCreateCount.find(templateName);
    return it == notFloorsFromTopCreateCount.end() ? 0 : it->second;
}

int NotFloorsController::getNotFloorCreateCountThisWave(const std::string& templateName) const {
    auto it = notFloorsFromTopCreateCountThisWave.find(templateName);
    return it == notFloorsFromTopCreateCountThisWave.end() ? 0 : it->second;
}

void NotFloorsController::createCountFromTopAddOne(const std::string& templateName) {
    ++notFloorsFromTopCreateCount[templateName];
    ++notFloorsFromTopCreateCountThisWave[templateName];
}

Archive NotFloorsController::getArchive() {
    Archive archive = Extension::getArchive();
    Archive counts;
    for (const auto& [name, count] : notFloorsFromTopCreateCount)
        counts.Add(name, ArchiveValue(std::to_string(count)));
    archive.Add("notFloorsFromTopCreateCount", ArchiveValue(std::move(counts)));
    return archive;
}

void NotFloorsController::initializeByArchive(const Archive& archive) {
    Extension::initializeByArchive(archive);
    if (const ArchiveValue* saved = archive.find("notFloorsFromTopCreateCount")) {
        // Filled aside and moved in at the end, so an exception while reading leaves the current
        // tally whole. Without the key the tally stays as it was.
        std::map<std::string, int> counts;
        for (const auto& entry : Archive::readArchive(*saved).entries())
            counts[entry.key()] = Archive::readInt(entry.value);
        notFloorsFromTopCreateCount = std::move(counts);
    }
}

}  // namespace cg
