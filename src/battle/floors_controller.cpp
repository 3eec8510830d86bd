/*
 * Builds the table of floors from the scene when the controller wakes, tracks which columns
 * enemies may enter, and passes cost-display requests to the floors as broadcast messages. The
 * table and the instance pointer are static, so awake fills them and onDestroy empties them. A
 * column is switched off through setColumnNoEnemyIcon, both in play and when a record is restored,
 * so the record needs to hold only the switched-off columns.
 */
#include "battle/floors_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/display/main_scene_ui.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/common_constants.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(FloorsController)

void FloorsController::describe(ClassBuilder<FloorsController>& c) {
    c.privateField("activeColumns", &FloorsController::activeColumns)
        .field("noEnemyIconColumns", &FloorsController::noEnemyIconColumns)
        .privateField("noEnemyIconPrefab", &FloorsController::noEnemyIconPrefab);
    c.operation("setColumnNoEnemyIcon", &FloorsController::setColumnNoEnemyIcon)
        .operation("bottomLineTurnRed", &FloorsController::bottomLineTurnRed)
        .operation("closeAllMoveEnergyCostIcon", &FloorsController::closeAllMoveEnergyCostIcon);
}

// Without a scene controller both sizes are 0, so the table has no cells and each floor found is
// reported as outside the grid.
void FloorsController::awake() {
    Extension::awake();
    single_ = this;
    SceneController* sc = SceneController::SC();
    int width = sc ? sc->xColumn : 0;
    int height = sc ? sc->yRow : 0;
    activeColumns.clear();
    for (int x = 0; x < width; ++x) activeColumns.push_back(x);
    floors_ = GridTable<Floor>(width, height);
    for (Floor* floor : gameObject().getBehavioursInChildren<Floor>(true)) {
        Vec3 p = floor->gameObject().position();
        // The cell comes from the world position, rounded to the nearest whole number: 2.9999
        // gives 3, where a plain cast would give 2.
        int x = static_cast<int>(std::lround(p.x));
        int y = static_cast<int>(std::lround(p.y));
        if (!floors_.contains(x, y)) {
            log::warn("floor {} stands outside the grid at ({}, {})", floor->gameObject().name(), x, y);
            continue;
        }
        // The first floor found keeps the cell; a later one on the same cell is destroyed.
        if (floors_.get(x, y)) {
            log::warn(" floor重叠了  {}", floor->gameObject().name());
            floor->destroyGameObject();
            continue;
        }
        floors_.set(x, y, floor);
    }
}

void FloorsController::onDestroy() {
    // An instance that a later awake has replaced must leave its successor's table alone.
    if (single_ == this) {
        single_ = nullptr;
        floors_ = GridTable<Floor>();
    }
}

// A column that is not in activeColumns is ignored, so a repeated call makes no second icon. Both
// lists change before the icon is looked up, so the column is off even when no icon can be made.
void FloorsController::setColumnNoEnemyIcon(int column) {
    auto it = std::find(activeColumns.begin(), activeColumns.end(), column);
    if (it == activeColumns.end()) return;
    activeColumns.erase(it);
    noEnemyIconColumns.push_back(column);
    const Template* icon = noEnemyIconPrefab.get();
    if (const CommonConstants* constants = CommonConstants::Single(); !icon && constants)
        icon = constants->noEnemyIcon.get();
    if (!icon) icon = ResourceLoader::getPrefabNoWarning("NoEnemyIcon");
    SceneController* sc = SceneController::SC();
    if (!icon || !sc) return;
    GameObject* parent = sc->columnMessageIconsTrans.get();
    GameObject& made = parent ? icon->instantiate(*parent) : icon->instantiate(Engine::get().activeScene());
    // Rows start at 0, so with yRow 5 the icon lies at y 4.7, which is 0.7 above the centre of the
    // top row.
    made.setPosition({static_cast<float>(column), static_cast<float>(sc->yRow) - 0.3f, 0});
}

void FloorsController::bottomLineTurnRed() {
    SceneController* sc = SceneController::SC();
    if (!sc) return;
    for (Floor* floor : sc->getFloorRow(0))
        if (floor)
            if (SpriteRenderer* look = floor->Appearance())
                look->color = Color{0.93333334f, 0.77254903f, 0.77254903f, 1};
}

void FloorsController::showAllMoveEnergyCostIcon(NotFloor& piece) {
    Value arg(static_cast<Object*>(&piece));
    gameObject().broadcast("showMoveEnergyCostIconWhenMove", std::span<const Value>(&arg, 1));
}

// The forecast in the main UI and the icons on the floors are two separate displays;
// closeAllMoveEnergyCostIcon takes both down.
void FloorsController::showAllMoveEnergyCostIconToColumn(NotFloor& piece) {
    if (MainSceneUI* ui = MainSceneUI::Single()) ui->showChangePutEnergyForetell(piece.costPutEnergyOnPut);
    Value arg(static_cast<Object*>(&piece));
    gameObject().broadcast("showMoveEnergyCostIconWhenPut", std::span<const Value>(&arg, 1));
}

void FloorsController::closeAllMoveEnergyCostIcon() {
    if (MainSceneUI* ui = MainSceneUI::Single()) ui->closeChangePutEnergyForetell();
    gameObject().broadcast("closeMoveEnergyCostIcon");
}

Archive FloorsController::getArchive() {
    Archive archive = Extension::getArchive();
    ArchiveValue::Sequence columns;
    for (int c : noEnemyIconColumns) columns.emplace_back(std::to_string(c));
    archive.Add("noEnemyIconColumns", ArchiveValue(std::move(columns)));
    return archive;
}

void FloorsController::initializeByArchive(const Archive& archive) {
    Extension::initializeByArchive(archive);
    if (auto columns = archive.get<std::vector<int>>("noEnemyIconColumns")) {
        noEnemyIconColumns.clear();
        // Goes through the normal switch-off so that activeColumns and the icons follow the
        // record. It relies on awake having filled activeColumns, because columns missing there
        // are skipped.
        for (int c : *columns) setColumnNoEnemyIcon(c);
    }
}

}  // namespace cg
