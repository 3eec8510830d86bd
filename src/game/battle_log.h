#pragma once
// BattleLog: what happened in the battle, in plain Chinese, one line an event, written from the
// battle's own announcements (its notifier), so every front end and the driver read the same
// lines: the turn end's header, who attacked whom and for how much, who struck back, who fell,
// who was moved where during the turn end, and what the enemies that reached the bottom cost.
//
// The latest line also shows on the battle display, in the text of the object named
// "BattleLogText" under MainSceneUI when the display has one (the desktop game's header).
//
// It lives on the battle scene (one object "BattleLog") and follows the battle root: it listens
// on the root's notifier after every ability (so it reports what the abilities made of an
// event), and starts afresh with each new battle root.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/vec.h"

namespace cg {

class BattleFieldController;
class EventData;
class NotFloor;

class BattleLog : public Behaviour {
    CG_CLASS(BattleLog, Behaviour)
  public:
    // Listeners run after every ability's (abilities use small orders).
    static constexpr int kListenerOrder = 1000;
    static constexpr std::size_t kKeptLines = 500;
    static constexpr const char* kLatestLineObject = "BattleLogText";

    // The log of the active scene, or nullptr.
    static BattleLog* Single();

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines written since the previous call.
    std::vector<std::string> takeNewLines();
    // "骑士(2,3)": a piece's name in game and its cell.
    static std::string nameOf(const NotFloor* piece);

    static void describe(ClassBuilder<BattleLog>&) {}

  protected:
    void update() override;
    void onDestroy() override;

  private:
    void follow(BattleFieldController* root);
    void write(std::string line);
    void showLatest(const std::string& line);
    void onTurnEnd(EventData& data);
    void onTurnBegin(EventData& data);
    void onAttack(EventData& data);
    void onDead(EventData& data);
    void onGridMove(EventData& data);
    void onHealth(EventData& data);

    Weak<BattleFieldController> root_;
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
    bool inTurnEnd_ = false;
};

}  // namespace cg
