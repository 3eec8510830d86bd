#pragma once
// GameController: the application controller of a scene. It owns the tasks that must outlive the
// objects that asked for them (counted tasks), runs player actions under a lock (locked tasks),
// keeps the player-control resistors (the named reasons why the player may not act now), holds the
// battle's three animation durations and keeps the game speed steady.
#include <string>
#include <vector>

#include "core/battle_durations.h"
#include "platform/behaviour.h"
#include "platform/random.h"

namespace cg {

class GameController : public Behaviour {
    CG_CLASS(GameController, Behaviour)
  public:
    // The controller of the current scene, or nullptr.
    static GameController* GC() { return gc; }

    Random& RandomValueGenerator() { return randomValueGenerator; }

    // Starts `task` on this controller, keeping `name` in CurrentCoroutineNames while it runs.
    TaskHandle startCoroutineAndCount(Task task, std::string name);
    // Starts `task` on this controller while holding the resistor `name`; refused with the
    // warning "不可操控" (and `task` never started) while any resistor is held.
    TaskHandle startCoroutineAndLock(Task task, std::string name);

    void resistPlayerControl(const std::string& name);
    void cancelResistPlayerControl(const std::string& name);
    int ResistPlayerControlCount() const { return static_cast<int>(playerControlResistors.size()); }
    bool IsAllowPlayerControl() const { return playerControlResistors.empty(); }
    const std::vector<std::string>& PlayerControlResistors() const { return playerControlResistors; }
    const std::vector<std::string>& CurrentCoroutineNames() const { return currentCoroutineNames; }

    // Animation durations in seconds, shared by the whole process.
    static float FillTime() { return BattleDurations::fillTime; }
    static void setFillTime(float seconds) { BattleDurations::fillTime = seconds; }
    static float AttackTime() { return BattleDurations::attackTime; }
    static void setAttackTime(float seconds) { BattleDurations::attackTime = seconds; }
    static float PutCardTime() { return BattleDurations::putCardTime; }
    static void setPutCardTime(float seconds) { BattleDurations::putCardTime = seconds; }

    float InitTimeScale() const { return initTimeScale; }
    void setInitTimeScale(float scale) { initTimeScale = scale; }

    // A task that finishes at once, and that task already started here (a finished handle).
    static Task emptyIEnumerator();
    TaskHandle emptyCorotine();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    Task countedTask(Task task, std::string name);
    Task lockedTask(Task task, std::string name);

    static inline GameController* gc = nullptr;

    float initTimeScale = 1;
    Random randomValueGenerator;
    std::vector<std::string> currentCoroutineNames;
    std::vector<std::string> playerControlResistors;
};

}  // namespace cg
