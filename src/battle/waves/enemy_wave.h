#pragma once
// EnemyWave: a stage's wave, a clock of three phases counted in turns from the turn it started
// (pre, middle, suffix). While the middle runs, the wave's distribution chooses the enemies of
// the new top row, one entry per column index.
#include <vector>

#include "platform/asset.h"

namespace cg {

class PersistentCreateNotFloorStrategyList;
class Template;

class EnemyWave : public Asset {
    CG_CLASS(EnemyWave, Asset)
  public:
    int preTurnCount = 0;
    int middleTurnCount = 0;
    int suffixTurnCount = 0;
    int startTurn = 0;

    int ExistingTurnCount() const;
    bool IsInMiddle() const;
    bool IsEnemyTurnOver() const;
    bool IsOver() const;

    // One entry per column index (nullptr: no enemy there); a shorter list leaves the missing
    // columns empty. `leaveMaxTotalWorth` is the budget carried over from an earlier turn.
    virtual std::vector<const Template*> getEnemyDistribution(PersistentCreateNotFloorStrategyList& list,
                                                              float& leaveMaxTotalWorth) = 0;

    static void describe(ClassBuilder<EnemyWave>& c);
};

// A wave that brings no enemies (its own numbers have no effect on the battle).
class EnemyWave1 : public EnemyWave {
    CG_CLASS(EnemyWave1, EnemyWave)
  public:
    int allCreateCount = 0;
    int minCreateCount = 0;
    int maxCreateCount = 0;
    int baseProbability = 0;
    int addProbabilityEveryTurn = 0;
    int probabilityKeepPercent = 100;

    std::vector<const Template*> getEnemyDistribution(PersistentCreateNotFloorStrategyList&,
                                                      float&) override {
        return {};
    }
    static void describe(ClassBuilder<EnemyWave1>& c);
};

// A wave whose enemies are drawn against a worth budget.
class EnemyWave2 : public EnemyWave {
    CG_CLASS(EnemyWave2, EnemyWave)
  public:
    float deviation = 0;

    // The scene controller's enemyMaxTotalWorthEveryTurn.
    static float MaxTotalWorth();
    // MaxTotalWorth x (worth rise per stage x stage order + 1) x maxPutEnergy.
    static float CurrentMaxTotalEnemyWorth();
    // Draws enemies from `budget` into random free active columns; the budget left when a draw
    // fails is stored in `leaveMaxTotalWorth` (unchanged when every draw succeeds).
    static std::vector<const Template*> distribute(PersistentCreateNotFloorStrategyList& list, float budget,
                                                   float& leaveMaxTotalWorth);

    std::vector<const Template*> getEnemyDistribution(PersistentCreateNotFloorStrategyList& list,
                                                      float& leaveMaxTotalWorth) override;
    static void describe(ClassBuilder<EnemyWave2>& c);
};

}  // namespace cg
