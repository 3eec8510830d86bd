/*
 * Sets up a battle, answers questions about its board and carries it through save and restore. On
 * awake the controller registers itself as the live instance and plugs callbacks into
 * BattleRandom, BattleContext and BattleLinks, so other code reaches the battle without a
 * reference to it; onDestroy unplugs them. For a continued battle, initializeByArchive has to run
 * before start: it restores the generator, the run and the panels at once but parks the wave
 * progress, which start applies after cloning the waves. In a new battle, start enters the
 * authored pieces into the grid instead.
 */
#include "battle/scene_controller.h"

#include "battle/battle_field_controller.h"
#include "battle/battle_links.h"
#include "battle/battle_tasks.h"
#include "battle/deck/deck_panel.h"
#include "battle/display/main_scene_ui.h"
#include "battle/events/touch_event.h"
#include "battle/floor.h"
#include "battle/floors_controller.h"
#include "battle/hand/cards_panel.h"
#include "battle/handbook.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/run_state.h"
#include "battle/strategies/get_game_item_strategy.h"
#include "battle/strategies/rogue_get_enemy_strategy.h"
#include "battle/waves/enemy_wave.h"
#include "core/battle_context.h"
#include "core/archive/number_text.h"
#include "core/battle_random.h"
#include "core/resource_loader.h"
#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"
#include "core/authored_limits.h"

namespace cg {
namespace {

// Accepts plain decimal digits that fill the whole text. "12a" parses as 12 but stops before the
// "a", so the end test rejects it; an empty text, a minus sign or a value beyond 64 bits fails
// too. The key serves to name the culprit in the error.
std::uint64_t parseUnsigned(const std::string& text, const char* key) {
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw GameError(std::string("the snapshot's ") + key + " is not a number: " + text);
    return value;
}

}  // namespace

CG_DEFINE_CLASS(SceneController)

SceneController::SceneController() : randomValueGenerator(Random::freshSeed()) {}
SceneController::~SceneController() {
    // The comparison keeps the end of an older controller from clearing the registration of a
    // newer one.
    if (singletonSceneController == this) singletonSceneController = nullptr;
}

void SceneController::describe(ClassBuilder<SceneController>& c) {
    using S = SceneController;
    // A range belongs to the field registered just before it, so a new field must not be slipped
    // in between the two.
    c.privateField("xColumn", &S::xColumn)
        .range(authored::kMinGridSide, authored::kMaxGridSide)
        .privateField("yRow", &S::yRow)
        .range(authored::kMinGridSide, authored::kMaxGridSide)
        .privateField("cardsPanelSingle", &S::cardsPanelSingle)
        .privateField("columnMessageIconsTrans", &S::columnMessageIconsTrans)
        .privateField("enemyMaxTotalWorthEveryTurn", &S::enemyMaxTotalWorthEveryTurn)
        .range(0, authored::kMaxAmount)
        .privateField("enemyMaxTotalWorthEveryTurn_AddPercentEveryWave",
                      &S::enemyMaxTotalWorthEveryTurn_AddPercentEveryWave)
        .range(authored::kMinFactor, authored::kMaxFactor)
        .privateField("isCannotSave", &S::isCannotSave)
        .privateField("baseCard", &S::baseCard)
        .privateField("silverCoinReward_Fail", &S::silverCoinReward_Fail)
        .range(0, authored::kMaxAmount)
        .privateField("silverCoinReward_Win", &S::silverCoinReward_Win)
        .range(0, authored::kMaxAmount)
        .field("moveEnergy", &S::moveEnergy)
        .range(0, authored::kMaxAmount)
        .field("putEnergy", &S::putEnergy)
        .range(0, authored::kMaxAmount)
        .field("maxPutEnergy", &S::maxPutEnergy)
        .range(0, authored::kMaxAmount)
        .privateField("readyNFEE", &S::readyNFEE)
        .privateField("readyEnemy", &S::readyEnemy)
        .privateField("waves", &S::waves)
        .privateField("boss", &S::boss)
        .privateField("waveIntervalTurnCount", &S::waveIntervalTurnCount)
        .range(0, authored::kMaxAmount)
        .privateField("mustNotFloorInInterval", &S::mustNotFloorInInterval)
        .field("nowWaveIntervalTurnCount", &S::nowWaveIntervalTurnCount)
        .field("currentWaveOrder", &S::currentWaveOrder)
        .field("createdNotFloorCountAfter", &S::createdNotFloorCountAfter)
        .field("createdNotFloorCountStart", &S::createdNotFloorCountStart)
        .privateField("enemyPowerRisePercent", &S::enemyPowerRisePercent)
        .privateField("enemyPowerRisePercentEveryWave", &S::enemyPowerRisePercentEveryWave)
        .privateField("dragging", &S::dragging)
        .privateField("dragPutSupporterCount", &S::dragPutSupporterCount)
        .field("turnCount", &S::turnCount)
        .field("isBossAppear", &S::isBossAppear)
        .field("copperReward", &S::copperReward)
        .privateField("finalEnemyAppearTurnOrder", &S::finalEnemyAppearTurnOrder)
        .privateField("putEnergyCopperValue", &S::putEnergyCopperValue)
        .privateField("wave0EnemyTurnCount", &S::wave0EnemyTurnCount)
        .field("battlePhase", &S::battlePhase)
        .privateField("isNextTurnCoroExisting", &S::isNextTurnCoroExisting)
        .privateField("costSilverToRiviveChanceCount", &S::costSilverToRiviveChanceCount);
    // Properties go through the accessors rather than the raw fields, so a write to PutEnergy runs
    // setPutEnergy. Derived values such as FloorCount are given a getter alone.
    c.property("PutEnergy", &S::PutEnergy, &S::setPutEnergy)
        .property("MoveEnergy", &S::MoveEnergy, &S::setMoveEnergy)
        .property("MaxPutEnergy", &S::MaxPutEnergy, &S::setMaxPutEnergy)
        .property("PutEnergyCopperValue", &S::PutEnergyCopperValue, &S::setPutEnergyCopperValue)
        .property("DragPutSupporterCount", &S::DragPutSupporterCount, &S::setDragPutSupporterCount)
        .property("IsCanDragPut", &S::IsCanDragPut)
        .property("FloorCount", &S::FloorCount)
        .property("NotFloorCount", &S::NotFloorCount)
        .property("WaveCount", &S::WaveCount)
        .property("SurplusWaveCount", &S::SurplusWaveCount)
        .property("CurrentEnemyCount", &S::CurrentEnemyCount)
        .property("CurrentEnemyRoleCount", &S::CurrentEnemyRoleCount)
        .property("CreatedNotFloorCount", &S::CreatedNotFloorCount)
        .property("IsThisStageHaveBoss", &S::IsThisStageHaveBoss)
        .property("AddCopperValueWhenManualNextTurn", &S::AddCopperValueWhenManualNextTurn)
        .property("EnterCount", &S::EnterCount, &S::setEnterCount)
        .property("SilverCoinReward_Fail", &S::SilverCoinReward_Fail, &S::setSilverCoinReward_Fail)
        .property("SilverCoinReward_Win", &S::SilverCoinReward_Win, &S::setSilverCoinReward_Win);
    c.operation("gameStart", &S::gameStart).operation("recovePutEnergy", &S::recovePutEnergy);
}

void SceneController::awake() {
    Extension::awake();
    // The constructor has seeded the generator already; awake draws a new seed, and a restored
    // battle later replaces it in restoreRandom.
    randomValueGenerator.reseed(Random::freshSeed());
    singletonSceneController = this;
    // Authored lists (waves, creation and start-deck lists) draw from the battle's generator.
    BattleRandom::source = []() -> Random& { return singletonSceneController->randomValueGenerator; };
    // The callbacks capture nothing and look up the live controller on each call, so they follow
    // whichever controller awoke last. With none alive this one answers turn 0, and battlePhase
    // below answers Continue.
    BattleContext::turnCount = [] {
        return singletonSceneController ? singletonSceneController->turnCount : 0;
    };
    BattleLinks::battlePhase = [] {
        return singletonSceneController ? singletonSceneController->battlePhase : BattlePhases::Continue;
    };
    BattleLinks::hasCurrentWave = [] {
        return singletonSceneController && singletonSceneController->CurrentWave() != nullptr;
    };
    // The link takes the general Extension type, so its callers need not know NotFloor. Anything
    // that is not a NotFloor is ignored here, and fadeOut gives an empty task for it.
    BattleLinks::logicLeaveGrid = [](Extension& piece) {
        if (auto* p = dynamic_cast<NotFloor*>(&piece)) p->logicLeaveGrid();
    };
    BattleLinks::fadeOut = [](Extension& piece) -> Task {
        if (auto* p = dynamic_cast<NotFloor*>(&piece)) return p->fadeOut();
        return Task{};
    };
    BattleLinks::youFail = [] {
        if (singletonSceneController) singletonSceneController->YouFail();
    };
}

void SceneController::onDestroy() {
    // When the next controller awakes before this one is destroyed, the links already belong to
    // the newcomer. Clearing them here would cut off the running battle, so a controller that is
    // no longer registered leaves them alone.
    if (singletonSceneController != this) return;
    singletonSceneController = nullptr;
    BattleRandom::source = nullptr;
    BattleContext::turnCount = nullptr;
    BattleLinks::battlePhase = nullptr;
    BattleLinks::hasCurrentWave = nullptr;
    BattleLinks::logicLeaveGrid = nullptr;
    BattleLinks::fadeOut = nullptr;
    BattleLinks::youFail = nullptr;
}

Vec2 SceneController::boardViewCentre() const {
    // The board's middle, a little low: the hand under the board takes less room than the header
    // above it.
    constexpr float kDropUnderMiddle = 0.1f;
    // Cells sit at whole coordinates starting from 0, so the middle of n cells is (n - 1) / 2. A
    // board of 9 by 5 gives x = 4 and y = 2 - 0.1 = 1.9. The cast comes before the division so
    // that even sides keep their half: 8 columns give 3.5, not 3.
    return {static_cast<float>(xColumn - 1) / 2, static_cast<float>(yRow - 1) / 2 - kDropUnderMiddle};
}

void SceneController::centreViewOnBoard() {
    Camera* camera = Camera::current();
    if (!camera) return;
    GameObject& eye = camera->gameObject();
    const Vec3 from = eye.position();
    const Vec2 to = boardViewCentre();
    // The shift is measured before the camera moves, because the parts beside it must travel by
    // the same amount. Depth stays 0 here, and the camera keeps its own z below.
    const Vec3 shift{to.x - from.x, to.y - from.y, 0};
    if (shift.x == 0 && shift.y == 0) return;
    eye.setPosition({to.x, to.y, from.z});
    // The display around the board (header, footer, panels) is laid out in the camera's world
    // units beside the camera: it moves with it, so it stays where it was on the screen.
    GameObject* stage = eye.parent();
    if (!stage) return;
    for (GameObject* part : stage->children()) {
        // The camera has been moved already. The branch that holds this controller, and with it
        // the board, must stay put: shifting it too would carry the board along with the view and
        // undo the centring.
        if (part == &eye || gameObject().isChildOf(*part)) continue;
        const Vec3 at = part->localPosition();
        part->setLocalPosition({at.x + shift.x, at.y + shift.y, at.z});
    }
}

void SceneController::start() {
    centreViewOnBoard();
    // HUD refresh.
    setMoveEnergy(moveEnergy);
    setPutEnergy(putEnergy);
    setPutEnergy(putEnergy);
    if (MainSceneUI* ui = MainSceneUI::Single()) {
        ui->showAllWaveCount(WaveCount());
        // The map's own name; a mode that names its stages otherwise writes over it.
        if (!nameInGame.empty()) ui->showStageTitle(nameInGame);
    }

    // Each battle works on its own copies of the authored waves.
    std::vector<std::shared_ptr<Asset>> copies;
    copies.reserve(waves.size());
    // A null entry stays in the list as null, so positions do not slide: currentWaveOrder and the
    // saved start turns both address waves by position.
    for (const auto& wave : waves) copies.push_back(wave ? wave->clone() : nullptr);
    waves = std::move(copies);

    // A restored battle gets its waves' progress back; the snapshot already holds the pieces.
    if (savedProgress_) {
        // This has to follow the cloning. Earlier, the start turns would be written into the
        // shared authored waves and leak into other battles that use them.
        restoreProgress(*savedProgress_);
        savedProgress_.reset();
    }
    // In a reloaded battle the pieces come from the snapshot, so the authored ones are entered for
    // a new battle alone.
    if (!isReload && !BattleFieldController::IsReloadGame()) {
        createdNotFloorCountStart = FloorCount() - NotFloorCount();
        if (GameObject* holder = NotFloorsParentTrans()) {
            // The pieces are gathered before any is handled, since destroying one or starting an
            // overlap can change the holder's children during the walk. Weak references let the
            // loop below notice pieces that are gone by their turn.
            std::vector<Weak<NotFloor>> authored;
            for (GameObject* child : holder->children())
                if (NotFloor* piece = child->getBehaviour<NotFloor>()) authored.emplace_back(piece);
            for (const Weak<NotFloor>& ref : authored) {
                NotFloor* piece = ref.get();
                if (!piece || piece->IsThisDestroyed()) continue;
                // An authored piece that is switched off takes no part in the battle: it is
                // destroyed and never reaches the grid.
                if (!piece->gameObject().activeSelf()) {
                    piece->destroyGameObject();
                    continue;
                }
                Vec2i cell = piece->IntPosition();
                // The grid fills up as the loop goes, so the first piece on a cell takes it and a
                // later one finds it there. With two pieces authored at (2, 3), the first enters
                // the grid and the second starts an overlap task, without being given a location
                // or a cell here.
                if (NotFloor* other = getNotFloor(cell); other && other != piece) {
                    startTask(startTouchAuthoredOverlap(other, piece), "notFloorOverlap");
                } else {
                    // The location is set before the piece enters the grid, so code run by
                    // logicEnterGrid already sees it as standing on the battlefield.
                    piece->setLocation(std::make_unique<NotFloorInBattleField>());
                    piece->logicEnterGrid(cell);
                }
                Handbook::ensureEntry(*piece);
            }
        }
    }
    if (MainSceneUI* ui = MainSceneUI::Single())
        if (GameObject* closer = ui->PanelCloserIns()) closer->broadcast("closeAllPanels");
}

// Takes weak references because a task can outlive the pieces it was started for; if either is
// gone there is nothing left to resolve. The arguments swap places in the call: the arriving piece
// is the one that moves, and the one on the cell is its target.
Task SceneController::startTouchAuthoredOverlap(Weak<NotFloor> onCell, Weak<NotFloor> arriving) {
    if (!onCell || !arriving) co_return;
    co_await notFloorOverlap(arriving, onCell, arriving->IntPosition());
}

// Counts the direct children of the holder whatever they carry, and gives 0 when the stage has no
// such holder. NotFloorCount works the same way.
int SceneController::FloorCount() const {
    GameObject* f = FloorsParentTrans();
    return f ? static_cast<int>(f->childCount()) : 0;
}

int SceneController::NotFloorCount() const {
    GameObject* n = NotFloorsParentTrans();
    return n ? static_cast<int>(n->childCount()) : 0;
}

// Column numbers start at 0, so a board with xColumn 3 gives 0, 1, 2.
std::vector<int> SceneController::ColumnOrders() const {
    std::vector<int> out;
    for (int x = 0; x < xColumn; ++x) out.push_back(x);
    return out;
}

std::vector<int> SceneController::ActiveColumnsCopy() const {
    FloorsController* fc = FloorsController::single();
    return fc ? fc->ActiveColumnsCopy() : std::vector<int>{};
}

// Wave orders count from 1 while the list counts from 0. With 3 waves, order 1 reads index 0 and
// order 3 reads index 2; order 0, before the first wave, and order 4, after the last, give
// nullptr. An in-range order can also give nullptr when that entry of the list is empty.
std::shared_ptr<Asset> SceneController::CurrentWave() const {
    if (currentWaveOrder >= 1 && currentWaveOrder <= WaveCount())
        return waves[static_cast<std::size_t>(currentWaveOrder - 1)];
    return nullptr;
}

// Counted afresh from the scene on each call, so there is no stored total to keep in step when
// pieces come and go. Children without a NotFloor are passed over.
int SceneController::CurrentEnemyCount() const {
    int n = 0;
    if (GameObject* holder = NotFloorsParentTrans())
        for (GameObject* child : holder->children())
            if (NotFloor* p = child->getBehaviour<NotFloor>(); p && p->IsEnemy()) ++n;
    return n;
}

int SceneController::CurrentEnemyRoleCount() const {
    int n = 0;
    if (GameObject* holder = NotFloorsParentTrans())
        for (GameObject* child : holder->children())
            if (NotFloor* p = child->getBehaviour<NotFloor>();
                p && p->IsEnemy() && p->isTagsHave(NotFloorTags::Role))
                ++n;
    return n;
}

// Gives nullptr while there is no battlefield controller, so callers have to test the result.
CoroutineNotifier* SceneController::GlobalGameEventsNotifier() const {
    BattleFieldController* bc = BattleFieldController::BC();
    return bc ? &bc->GlobalGameEventsNotifier() : nullptr;
}

Floor* SceneController::getFloor(int x, int y) const {
    return FloorsController::floors().get(x, y);
}

NotFloor* SceneController::getNotFloor(int x, int y) const {
    return NotFloorsController::notFloors().get(x, y);
}

// Entry x of the result is the cell (x, y), and empty cells stay in as nullptr. The length is
// therefore xColumn in every case, and callers must test the entries. The other row and column
// queries follow the same rule, with yRow entries for a column.
std::vector<Floor*> SceneController::getFloorRow(int y) const {
    std::vector<Floor*> out;
    for (int x = 0; x < xColumn; ++x) out.push_back(getFloor(x, y));
    return out;
}

std::vector<NotFloor*> SceneController::getNotFloorRow(int y) const {
    std::vector<NotFloor*> out;
    for (int x = 0; x < xColumn; ++x) out.push_back(getNotFloor(x, y));
    return out;
}

std::vector<Floor*> SceneController::getFloorColumn(int x) const {
    std::vector<Floor*> out;
    for (int y = 0; y < yRow; ++y) out.push_back(getFloor(x, y));
    return out;
}

std::vector<NotFloor*> SceneController::getNotFloorColumn(int x) const {
    std::vector<NotFloor*> out;
    for (int y = 0; y < yRow; ++y) out.push_back(getNotFloor(x, y));
    return out;
}

// Names are not checked for uniqueness: the first match wins, with floors ahead of pieces and the
// battlefield ahead of the deck, the draw pile and the discard pile.
GridObject* SceneController::getByGameObjectName(std::string_view name) const {
    if (GameObject* floors = FloorsParentTrans())
        if (GameObject* child = floors->findChild(name))
            if (Floor* f = child->getBehaviour<Floor>()) return f;
    std::vector<GameObject*> holders{NotFloorsParentTrans()};
    if (GameObject* deck = DeckPanel::DeckTrans()) holders.push_back(deck);
    if (CardsPanel* hand = CardsPanel::Single()) {
        holders.push_back(&hand->WillDrawCardsTrans());
        holders.push_back(&hand->DiscardedCardsTrans());
    }
    for (GameObject* holder : holders) {
        // The battlefield holder is put in the list untested, so it can be null here.
        if (!holder) continue;
        if (GameObject* child = holder->findChild(name))
            if (NotFloor* p = child->getBehaviour<NotFloor>()) return p;
    }
    return nullptr;
}

GridObject& SceneController::generateGridObjectToGrid(Vec2i cell, const Template& prefab) {
    GameObject& object = prefab.instantiate(Engine::get().activeScene());
    GridObject* g = object.getBehaviour<GridObject>();
    if (!g) {
        // The object is already in the scene at this point, so it is removed before the throw;
        // otherwise a stray object would remain after the failed call.
        Engine::get().destroyImmediate(object);
        throw GameError("the template " + prefab.name() + " carries no grid object");
    }
    g->enterAndSetToGrid(cell);
    return *g;
}

GridObject& SceneController::generateGridObjectToGrid(Vec2i cell, std::string_view templateName) {
    // The lookup that gives no warning is enough, because a missing template is reported by the
    // throw on the next line.
    const Template* prefab = ResourceLoader::getPrefabNoWarning(templateName);
    if (!prefab) throw GameError("no template named " + std::string(templateName));
    return generateGridObjectToGrid(cell, *prefab);
}

GridObject& SceneController::generateAndInitialize(Vec2i cell, const Template& prefab,
                                                   const Archive& archive) {
    // The piece enters the grid first and takes the archive's values second, so the archive has
    // the last word over anything that entering has set.
    GridObject& g = generateGridObjectToGrid(cell, prefab);
    g.initializeByArchive(archive);
    return g;
}

GridObject& SceneController::generateAndInitialize(Vec2i cell, std::string_view templateName,
                                                   const Archive& archive) {
    GridObject& g = generateGridObjectToGrid(cell, templateName);
    g.initializeByArchive(archive);
    return g;
}

// The name, the cell and the template are checked before anything is instantiated, so a faulty
// record fails without touching the scene. Unlike the generate methods, this one places the object
// with restoreToGrid instead of enterAndSetToGrid.
GridObject& SceneController::restoreGridObject(const Archive& archive) {
    std::optional<std::string> name = archive.get<std::string>("PrefabName");
    if (!name) throw GameError("a saved grid object has no PrefabName");
    std::optional<Vec2i> cell = archive.get<Vec2i>("gridPosition");
    if (!cell) throw GameError("the saved " + *name + " has no gridPosition");
    const Template* prefab = ResourceLoader::getPrefabNoWarning(*name);
    if (!prefab) throw GameError("no template named " + *name);
    GameObject& object = prefab->instantiate(Engine::get().activeScene());
    GridObject* g = object.getBehaviour<GridObject>();
    if (!g) {
        Engine::get().destroyImmediate(object);
        throw GameError("the template " + *name + " carries no grid object");
    }
    try {
        g->restoreToGrid(*cell);
        g->initializeByArchive(archive);
    } catch (...) {
        // Not left half in the grid: the failure path builds no further battle on it.
        Engine::get().destroyImmediate(object);
        throw;
    }
    return *g;
}

Archive SceneController::getArchive() {
    Archive archive = Extension::getArchive();
    // A snapshot is taken inside the turn change; what it restores is the turn after it.
    archive.Add("isNextTurnCoroExisting", ArchiveValue(std::string("False")));
    archive.Add("progress", ArchiveValue(progressArchive()));
    // A panel or controller that is not there simply leaves its key out, and initializeByArchive
    // skips the keys it does not find. The two methods must keep using the same key names.
    if (CardsPanel* hand = CardsPanel::Single()) archive.Add("CardsPanel", ArchiveValue(hand->getArchive()));
    if (FloorsController* fc = FloorsController::single())
        archive.Add("FloorsController", ArchiveValue(fc->getArchive()));
    if (NotFloorsController* nc = NotFloorsController::single())
        archive.Add("NotFloorsController", ArchiveValue(nc->getArchive()));
    return archive;
}

void SceneController::initializeByArchive(const Archive& archive) {
    Extension::initializeByArchive(archive);
    // A task is never restored as running: the restored battle has none.
    isNextTurnCoroExisting = false;
    if (const ArchiveValue* progress = archive.find("progress")) {
        // The generator and the run are restored right away, but the start turns and the enemy
        // budget wait in savedProgress_, because start is still going to replace the waves with
        // copies.
        savedProgress_ = Archive::readArchive(*progress);
        restoreRandom(*savedProgress_);
        if (const ArchiveValue* run = savedProgress_->find("run")) RunState::current().restore(Archive::readArchive(*run));
    }
    if (auto name = archive.get<std::string>("PrefabName")) prefabName = *name;
    // Applied when the record has the key and the hand exists; if either is lacking, the step is
    // passed over without an error. The two grid controllers below are handled alike.
    if (const ArchiveValue* saved = archive.find("CardsPanel"))
        if (CardsPanel* hand = CardsPanel::Single()) hand->initializeByArchive(Archive::readArchive(*saved));
    if (const ArchiveValue* f = archive.find("FloorsController"))
        if (FloorsController* fc = FloorsController::single())
            fc->initializeByArchive(Archive::readArchive(*f));
    if (const ArchiveValue* n = archive.find("NotFloorsController"))
        if (NotFloorsController* nc = NotFloorsController::single())
            nc->initializeByArchive(Archive::readArchive(*n));
}

Archive SceneController::progressArchive() {
    Archive progress;
    // The seed and the number of draws together fix the generator's place in its sequence. They
    // are written as decimal text, which keeps all 64 bits, and parseUnsigned reads them back.
    progress.Add("randomSeed", ArchiveValue(std::to_string(randomValueGenerator.seed())));
    progress.Add("randomDraws", ArchiveValue(std::to_string(randomValueGenerator.draws())));
    ArchiveValue::Sequence startTurns;
    for (const auto& asset : waves)
        if (auto* wave = dynamic_cast<EnemyWave*>(asset.get()))
            startTurns.emplace_back(std::to_string(wave->startTurn));
        else
            startTurns.emplace_back(std::string("0"));
    progress.Add("waveStartTurns", ArchiveValue(std::move(startTurns)));
    // The budget exists for this one strategy; with any other the key is left out, and restoring
    // leaves the strategy as it is.
    if (auto* strategy = dynamic_cast<RogueGetEnemyStrategy*>(readyEnemy.get()))
        progress.Add("leaveMaxTotalWorth", ArchiveValue(shortestNumberText(strategy->leaveMaxTotalWorth)));
    // The run's draws of limited entries and its queued pieces go on from where they were.
    progress.Add("run", ArchiveValue(RunState::current().collect()));
    return progress;
}

void SceneController::restoreRandom(const Archive& progress) {
    auto seed = progress.get<std::string>("randomSeed");
    auto draws = progress.get<std::string>("randomDraws");
    // One number without the other cannot place the generator, so the fresh seed from awake stays
    // in use.
    if (!seed || !draws) return;
    // Both texts are parsed before restore is called, so a malformed number throws while the
    // generator is still unchanged.
    randomValueGenerator.restore(parseUnsigned(*seed, "randomSeed"), parseUnsigned(*draws, "randomDraws"));
}

void SceneController::restoreProgress(const Archive& progress) {
    if (auto startTurns = progress.get<std::vector<int>>("waveStartTurns")) {
        // The lengths are compared before the first write, so a snapshot that does not fit the
        // stage changes no wave. A snapshot without the list passes, and the waves keep their
        // authored start turns.
        if (startTurns->size() != waves.size())
            throw GameError("the snapshot has " + std::to_string(startTurns->size()) + " waves, the stage " +
                            std::to_string(waves.size()));
        for (std::size_t i = 0; i < waves.size(); ++i)
            if (auto* wave = dynamic_cast<EnemyWave*>(waves[i].get())) wave->startTurn = (*startTurns)[i];
    }
    if (auto worth = progress.get<float>("leaveMaxTotalWorth"))
        if (auto* strategy = dynamic_cast<RogueGetEnemyStrategy*>(readyEnemy.get()))
            strategy->leaveMaxTotalWorth = *worth;
}

}  // namespace cg
