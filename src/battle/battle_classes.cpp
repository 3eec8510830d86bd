/*
 * Enters the battle layer's classes into the registry it is given, so that content can refer to
 * them. It creates no objects and keeps no state; what it leaves behind is in the registry. The
 * classes are listed one by one, grouped by their part in the battle, and nothing here goes from a
 * base to its derived classes.
 */
#include "battle/battle_classes.h"

#include "battle/battle_field_controller.h"
#include "battle/deck/deck_panel.h"
#include "battle/deck/stage_deck_panel.h"
#include "battle/display/flotage.h"
#include "battle/display/fly_ui.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "battle/display/player_hinter.h"
#include "battle/display/ui.h"
#include "battle/display/wave_change_hinter.h"
#include "battle/display/win_or_fail_window.h"
#include "battle/floor.h"
#include "battle/floors_controller.h"
#include "battle/hand/add_cards_to_will_draw.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/hand/random_add_card.h"
#include "battle/input/not_floor_drag.h"
#include "battle/instantiate_stage.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "battle/strategies/get_card_item_by_chapter.h"
#include "battle/strategies/get_item_group.h"
#include "battle/strategies/get_panel_sources.h"
#include "battle/strategies/get_templates_under.h"
#include "battle/strategies/rogue_get_enemy_strategy.h"
#include "battle/strategies/rogue_get_nfee_strategy.h"
#include "battle/waves/enemy_wave.h"
#include "battle/waves/persistent_create_not_floor_strategy_list.h"

namespace cg {

void registerBattleClasses(ClassRegistry& registry) {
    // The display's base, so that references may name it in "class".
    registry.add(UI::staticClass());
    // BattleFieldController finds this display through MainSceneUI::Single() and pushes the copper
    // coin count to it.
    registry.add(MainSceneUI::staticClass());
    registry.add(PlayerHealthsPanel::staticClass());
    registry.add(Flotage::staticClass());
    registry.add(FlyUI::staticClass());
    // BattleFieldController::hintPlayer hands its texts to this class.
    registry.add(PlayerHinter::staticClass());
    registry.add(WaveChangeHinter::staticClass());
    registry.add(WinOrFailWindow::staticClass());

    // The grid, its controllers and the battle root.
    registry.add(GridObject::staticClass());
    registry.add(Floor::staticClass());
    registry.add(NotFloor::staticClass());
    registry.add(NotFloorDrag::staticClass());
    // The battle root looks for this class among its children: finding one at awake means that the
    // stage is already in place and no new one is made.
    registry.add(SceneController::staticClass());
    registry.add(FloorsController::staticClass());
    registry.add(NotFloorsController::staticClass());
    registry.add(BattleFieldController::staticClass());
    // Holds the StagePrefab that BattleFieldController::Restart sets before the battle scene is
    // built again.
    registry.add(InstantiateStage::staticClass());
    // The hand, its start-of-battle additions, the deck and the stage deck button.
    registry.add(CardGrid::staticClass());
    registry.add(CardsPanel::staticClass());
    registry.add(AddCardsToWillDraw::staticClass());
    registry.add(RandomAddCard::staticClass());
    registry.add(DeckPanel::staticClass());
    registry.add(StageDeckPanel::staticClass());

    // Waves, creation lists and the item strategies that feed the grid.
    registry.add(EnemyWave::staticClass());
    // The numbered waves are entered separately from EnemyWave, so a further wave class would need
    // a line of its own.
    registry.add(EnemyWave1::staticClass());
    registry.add(EnemyWave2::staticClass());
    registry.add(PersistentCreateNotFloorStrategyList::staticClass());
    registry.add(GetGameItemStrategy::staticClass());
    registry.add(GetItemGroup::staticClass());
    registry.add(GetCardItemByChapter::staticClass());
    registry.add(GetStartRelicSource::staticClass());
    registry.add(GetForeverBlessingResource::staticClass());
    registry.add(GetNotFloorItemSouces::staticClass());
    registry.add(GetCurrentRelicSource::staticClass());
    registry.add(RogueGetEnemyStrategy::staticClass());
    registry.add(RogueGetNFEEStrategy::staticClass());
}

}  // namespace cg
