/*
 * Foretells a turn end by playing it through on local records. previewTurnEnd takes the attacks in
 * notifier order and keeps the changed powers and the fallen pieces in its own containers instead
 * of writing them to the pieces. Each later strike is worked out from those records, so the order
 * of the attacks decides the result. The enemies left on the bottom row are then set against the
 * shield, and the wave clock is read. TurnEndPreview::lines only words the filled result.
 */
#include "catalogue/preview/turn_end_preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "battle/battle_field_controller.h"
#include "battle/display/player_healths_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "battle/waves/enemy_wave.h"
#include "catalogue/attack/attack.h"

namespace cg {

namespace {

constexpr std::string_view kAttackBack = "AttackBack";

std::string nameOf(const NotFloor& piece) {
    return piece.nameInGame.empty() ? piece.PrefabName() : piece.nameInGame;
}

// The turn end's attacks in the order the notifier runs them, and whether anything else reacts
// to the turn end or to an attack.
std::vector<Attack*> attacksInTurnEndOrder(CoroutineNotifier& notifier, bool& otherReactions) {
    // otherReactions is only ever raised here, so the caller has to pass it in as false.
    std::vector<Attack*> attacks;
    if (const CoroutineNotifier::OrderMap* orders = notifier.getEventListeners(EventEnums::TurnEndEvent))
        for (const auto& [order, listeners] : *orders)
            for (const EventListener& listener : listeners) {
                if (listener.isTargetDead()) continue;
                // Attack is tested before Ability so that an attack joins the list instead of
                // counting as another reaction. A listener whose target is neither is passed over.
                if (auto* attack = dynamic_cast<Attack*>(listener.target()))
                    attacks.push_back(attack);
                else if (listener.target() && dynamic_cast<Ability*>(listener.target()))
                    otherReactions = true;
            }
    for (EventEnums key : {EventEnums::BeforeAttackEvent, EventEnums::OnAttack})
        if (const CoroutineNotifier::OrderMap* orders = notifier.getEventListeners(key))
            for (const auto& [order, listeners] : *orders)
                for (const EventListener& listener : listeners)
                    if (!listener.isTargetDead() && dynamic_cast<Ability*>(listener.target()))
                        otherReactions = true;
    return attacks;
}

}  // namespace

TurnEndPreview previewTurnEnd() {
    TurnEndPreview preview;
    SceneController* sc = SceneController::SC();
    BattleFieldController* bc = BattleFieldController::BC();
    if (!sc || !bc) return preview;
    preview.battle = true;

    std::vector<const NotFloor*> gone;
    std::map<const NotFloor*, int> power;  // the powers as the foretold strikes leave them
    // A piece has an entry only once a foretold strike has changed it; until then its live power
    // counts.
    auto powerOf = [&power](const NotFloor& piece) {
        auto it = power.find(&piece);
        return it == power.end() ? piece.Power() : it->second;
    };
    auto isGone = [&gone](const NotFloor* piece) { return std::find(gone.begin(), gone.end(), piece) != gone.end(); };

    for (Attack* attack : attacksInTurnEndOrder(bc->GlobalGameEventsNotifier(), preview.otherReactions)) {
        NotFloor* attacker = attack->Attacker();
        // As the attack itself decides at the turn end.
        if (!attacker || attacker->isSleep || attack->IsThisDestroyed() || !attacker->IsInBattleField()) continue;
        // A piece felled by an earlier foretold strike still stands on the board, so the checks
        // above let it through and only the local list stops it from striking.
        if (isGone(attacker)) continue;
        // Handing over the fallen pieces lets a later attacker find another goal instead of
        // striking one that is already foretold dead.
        NotFloor* goal = attack->chooseAttackGoal(*attacker, &gone);
        if (!goal) continue;
        ForetoldStrike strike;
        strike.from = attacker->gridPosition;
        strike.to = goal->gridPosition;
        strike.attacker = nameOf(*attacker);
        strike.goal = nameOf(*goal);
        strike.damage = powerOf(*attacker);
        int goalPower = powerOf(*goal);
        // The strike back uses the goal's power from before the hit, so a goal that dies still
        // strikes back. With an attacker of 5 and a goal of 3 that has the ability, the goal falls
        // to -2 and is killed, strikeBack is 3 and the attacker goes on with 2.
        strike.strikeBack = goal->isAbilitiesContains(kAttackBack) && !goal->isSleep ? goalPower : 0;
        power[goal] = goalPower - strike.damage;
        strike.kills = power[goal] <= 0;
        if (strike.kills) gone.push_back(goal);
        if (strike.strikeBack > 0) {
            power[attacker] = strike.damage - strike.strikeBack;
            strike.killedByStrikeBack = power[attacker] <= 0;
            if (strike.killedByStrikeBack) gone.push_back(attacker);
        }
        preview.strikes.push_back(std::move(strike));
    }

    // Without a panel the shield counts as 0 and each striking enemy costs health. With a shield
    // of 1 and three enemies, shieldLoss is 1 and healthLoss is 2.
    int shield = 0;
    if (PlayerHealthsPanel* panel = PlayerHealthsPanel::Single()) shield = panel->PlayerShield();
    for (int x = 0; x < sc->xColumn; ++x) {
        NotFloor* bottom = sc->getNotFloor(x, 0);
        if (bottom && bottom->IsEnemy() && !bottom->IsThisDestroyed() && !isGone(bottom)) {
            preview.enemiesStriking.push_back({x, 0});
            if (shield > 0) {
                --shield;
                ++preview.shieldLoss;
            } else {
                ++preview.healthLoss;
            }
        }
        // A board of a single row has no row 1 to ask for.
        NotFloor* above = sc->yRow > 1 ? sc->getNotFloor(x, 1) : nullptr;
        if (above && above->IsEnemy() && !above->IsThisDestroyed() && !isGone(above))
            preview.enemiesNext.push_back({x, 1});
    }

    // The wave clock as the turn change runs it.
    EnemyWave* wave = sc->CurrentEnemyWave();
    // The count stays -1 while a wave is still running or when none is left. With an interval of
    // 3, a clock at 1 gives 3 - 1 + 1 = 3 turn ends, at 2 gives 2, and at 3 or more gives 1.
    if (sc->SurplusWaveCount() > 0 && (!wave || wave->IsOver()))
        preview.turnsToNextWave = sc->nowWaveIntervalTurnCount >= sc->waveIntervalTurnCount
                                      ? 1
                                      : sc->waveIntervalTurnCount - sc->nowWaveIntervalTurnCount + 1;
    return preview;
}

std::vector<std::string> TurnEndPreview::lines() const {
    std::vector<std::string> out;
    if (!battle) return out;
    out.push_back("回合结束时:");
    if (strikes.empty()) out.push_back("  没有棋子会攻击");
    for (const ForetoldStrike& s : strikes) {
        std::string line = fmt::format("  {}({},{}) 攻击 {}({},{}) -{}", s.attacker, s.from.x, s.from.y, s.goal,
                                       s.to.x, s.to.y, s.damage);
        if (s.kills) line += " 击败";
        if (s.strikeBack > 0) line += fmt::format("，反击 -{}", s.strikeBack);
        if (s.killedByStrikeBack) line += " 攻击者阵亡";
        out.push_back(line);
    }
    if (enemiesStriking.empty()) {
        out.push_back("  没有敌人冲到底线");
    } else {
        // This line appears even when the shield takes every hit; the health loss then reads 0.
        std::string line = fmt::format("  {} 个敌人冲到底线: 生命 -{}", enemiesStriking.size(), healthLoss);
        if (shieldLoss > 0) line += fmt::format("，护盾 -{}", shieldLoss);
        out.push_back(line);
    }
    if (!enemiesNext.empty()) out.push_back(fmt::format("  下回合 {} 个敌人到达底线", enemiesNext.size()));
    // A count of 1 has its own wording, and -1 adds no line.
    if (turnsToNextWave == 1)
        out.push_back("  新一波敌人将在这次回合结束时到来");
    else if (turnsToNextWave > 1)
        out.push_back(fmt::format("  新一波敌人将在 {} 次回合结束后到来", turnsToNextWave));
    if (otherReactions) out.push_back("  (有能力在回合结束时或受击时生效，结果可能不同)");
    out.push_back("  (新的一排棋子随机出现)");
    return out;
}

}  // namespace cg
