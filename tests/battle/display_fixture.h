#pragma once
// A battle display loaded from small fixture content: the display root "MainSceneUI" with its
// health panel, texts and containers, the hint and floating text templates, an application
// controller, and a notifier and fail counter standing in for the battle behind the links.
#include <memory>
#include <string>
#include <vector>

#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/class_registry.h"
#include "platform/content_store.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace cg::test {

// Records the Delta of every DC_PlayerHealth it hears.
class HealthListener : public Behaviour {
    CG_CLASS(HealthListener, Behaviour)
  public:
    std::vector<int> deltas;
    void onHealthChange(EventData& data);
};

class DisplayTest : public EngineTest {
  protected:
    DisplayTest();
    ~DisplayTest() override;

    // Makes the display from its template, runs its first frame and returns it.
    MainSceneUI& display();
    PlayerHealthsPanel& panel() { return *display().PlayerHealthsPanelSingle(); }
    const Template& prefab(std::string_view name) const { return *store.findTemplate(name); }
    // Runs `task` on the host until it finishes (at most maxFrames frames).
    void run(Task task, int maxFrames = 1000);

    ClassRegistry classes;
    TempDir dir;
    const ContentStore& store;
    GameController& gc;
    Host& host;
    CoroutineNotifier notifier;
    HealthListener& listener;
    int failCalls = 0;

  private:
    static ContentStore& loadStore(ClassRegistry& classes, const TempDir& dir);
    MainSceneUI* display_ = nullptr;
};

}  // namespace cg::test
