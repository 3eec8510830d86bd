/*
 * Hands the class descriptors of the configurable abilities and the authored listeners to a
 * registry supplied by the caller. The list is written out by hand: each class appears as an
 * include above and as one add call below, and nothing is kept here between calls.
 */
#include "abilities/configurable_classes.h"

#include "abilities/configurable/temp_common_ability.h"
#include "abilities/configurable/temp_common_ability_add_ability.h"
#include "abilities/listeners/authored_events_executor.h"
#include "abilities/listeners/authored_events_executor_click.h"
#include "abilities/listeners/authored_events_executor_delay.h"
#include "abilities/listeners/authored_events_executor_on_win_or_fail.h"
#include "abilities/listeners/authored_events_executor_when_shown.h"
#include "abilities/listeners/listen_and_do.h"
#include "abilities/listeners/my_decider.h"
#include "abilities/listeners/my_listener.h"
#include "abilities/listeners/my_listener_on_game_start.h"
#include "abilities/listeners/my_listener_on_start.h"
#include "abilities/listeners/on_game_end.h"
#include "abilities/listeners/value_setter.h"

namespace cg {

// A new class of this group joins by its own include and add line; defining it with
// CG_DEFINE_CLASS does not extend this list.
void registerConfigurableClasses(ClassRegistry& registry) {
    registry.add(TempCommonAbility::staticClass());
    // Listed after TempCommonAbility, its base, from which it inherits the registration, the
    // conditions and the goal steps, replacing only the action.
    registry.add(TempCommonAbility_AddAbility::staticClass());
    registry.add(AuthoredEventsExecutor::staticClass());
    registry.add(AuthoredEventsExecutor_Click::staticClass());
    registry.add(AuthoredEventsExecutor_Delay::staticClass());
    registry.add(AuthoredEventsExecutor_WhenShown::staticClass());
    registry.add(AuthoredEventsExecutor_OnWinOrFail::staticClass());
    registry.add(ListenAndDo::staticClass());
    registry.add(MyListener::staticClass());
    registry.add(MyListener_OnGameStart::staticClass());
    registry.add(MyListener_OnStart::staticClass());
    registry.add(MyDecider::staticClass());
    registry.add(ValueSetter::staticClass());
    registry.add(OnGameEnd::staticClass());
}

}  // namespace cg
