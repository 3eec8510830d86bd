/*
 * Turns events announced by the battle root into lines of text. Each frame the update compares the
 * current root with the followed one; on a change the listeners move over and the log starts
 * empty. Handlers cast the event to its type, format a line and pass it to the writer, which shows
 * it on the display and keeps it up to a limit. Readers share one read position, so a line handed
 * out once is not handed out again. The turn-end flag, set and cleared by the turn events, decides
 * how moves and health losses are reported.
 */
#include "game/battle_log.h"

#include <fmt/format.h>

#include "battle/battle_field_controller.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "battle/events/attack_event.h"
#include "battle/events/dead_event.h"
#include "battle/events/grid_move_event.h"
#include "battle/events/player_health_change_event.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "platform/engine.h"

namespace cg {

CG_DEFINE_CLASS(BattleLog)

BattleLog* BattleLog::Single() {
    Engine* engine = Engine::tryGet();
    if (!engine) return nullptr;
    std::vector<BattleLog*> found = engine->activeScene().findBehaviours<BattleLog>();
    return found.empty() ? nullptr : found.front();
}

// The read position is capped at the list's size, so the start iterator cannot pass the end.
// Taking lines leaves the kept history as it was.
std::vector<std::string> BattleLog::takeNewLines() {
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(std::min(taken_, lines_.size())),
                                   lines_.end());
    taken_ = lines_.size();
    return fresh;
}

std::string BattleLog::nameOf(const NotFloor* piece) {
    if (!piece) return "?";
    std::string name = piece->nameInGame.empty() ? piece->PrefabName() : piece->nameInGame;
    if (!piece->IsInBattleField()) return name;
    return fmt::format("{}({},{})", name, piece->gridPosition.x, piece->gridPosition.y);
}

// The display is updated first because the line is moved away right after. When old lines are
// dropped the read position shifts with them: with 501 lines and 498 taken, one is dropped and 497
// count as taken. Unread lines that fall off the front are lost to takeNewLines.
void BattleLog::write(std::string line) {
    showLatest(line);
    lines_.push_back(std::move(line));
    if (lines_.size() > kKeptLines) {
        std::size_t drop = lines_.size() - kKeptLines;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
}

void BattleLog::showLatest(const std::string& line) {
    MainSceneUI* ui = MainSceneUI::Single();
    if (!ui) return;
    for (UiText* text : ui->gameObject().getBehavioursInChildren<UiText>(true))
        if (text->gameObject().name() == kLatestLineObject) text->text = line;
}

void BattleLog::update() {
    BattleFieldController* root = BattleFieldController::BC();
    if (root != root_.get()) follow(root);
}

// Removes the listeners, which are bound to this object, from the root before the log goes away.
void BattleLog::onDestroy() {
    follow(nullptr);
}

namespace {
template <auto Method>
EventListener listenerOf(BattleLog& log) {
    return EventListener::bind<Method>(log);
}

// Paired by index with the listeners array in follow, so both must keep the same order: entry 2 is
// OnAttack there and onAttack here.
constexpr EventEnums kKeys[] = {EventEnums::TurnEndEvent, EventEnums::TurnBeginEvent, EventEnums::OnAttack,
                                EventEnums::OnDead,       EventEnums::OnGridMove,     EventEnums::DC_PlayerHealth};
}  // namespace

// The listeners are built anew on each call, from the same methods and object, so removal names
// the same key, order and listener as the earlier addition. Passing null only detaches and clears.
void BattleLog::follow(BattleFieldController* root) {
    const EventListener listeners[] = {
        listenerOf<&BattleLog::onTurnEnd>(*this), listenerOf<&BattleLog::onTurnBegin>(*this),
        listenerOf<&BattleLog::onAttack>(*this),  listenerOf<&BattleLog::onDead>(*this),
        listenerOf<&BattleLog::onGridMove>(*this), listenerOf<&BattleLog::onHealth>(*this)};
    if (BattleFieldController* old = root_.get())
        for (std::size_t i = 0; i < std::size(kKeys); ++i)
            old->GlobalGameEventsNotifier().removeListener(kKeys[i], kListenerOrder, listeners[i]);
    root_ = root;
    lines_.clear();
    taken_ = 0;
    showLatest("");
    inTurnEnd_ = false;
    if (!root) return;
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        root->GlobalGameEventsNotifier().addListener(kKeys[i], kListenerOrder, listeners[i]);
}

void BattleLog::onTurnEnd(EventData&) {
    SceneController* sc = SceneController::SC();
    inTurnEnd_ = true;
    // The turn count starts at zero, so the header adds one: a count of 0 is shown as turn 1.
    write(fmt::format("—— 第 {} 回合结束 ——", sc ? sc->turnCount + 1 : 0));
}

void BattleLog::onTurnBegin(EventData&) {
    inTurnEnd_ = false;
}

void BattleLog::onAttack(EventData& data) {
    auto* attack = dynamic_cast<AttackEvent*>(&data);
    if (!attack) return;
    NotFloor* attacker = attack->Attacker.get();
    NotFloor* goal = attack->BeAttacker_Direct.get();
    write(fmt::format("{} 攻击 {}，造成 {} 点伤害", nameOf(attacker), nameOf(goal), attack->Damage));
    if (attack->ReverseDamage > 0)
        write(fmt::format("{} 反击 {}，造成 {} 点伤害", nameOf(goal), nameOf(attacker), attack->ReverseDamage));
}

void BattleLog::onDead(EventData& data) {
    auto* dead = dynamic_cast<DeadEvent*>(&data);
    if (!dead) return;
    write(fmt::format("{} 倒下", nameOf(dead->WhoDead.get())));
}

void BattleLog::onGridMove(EventData& data) {
    auto* move = dynamic_cast<GridMoveEvent*>(&data);
    // Moves outside the turn end are not logged.
    if (!move || !inTurnEnd_) return;
    NotFloor* who = move->WhoMove.get();
    // nameOf would add the piece's present cell, but this line already gives both ends of the
    // move.
    std::string name = who ? (who->nameInGame.empty() ? who->PrefabName() : who->nameInGame) : "?";
    write(fmt::format("{} 从 ({},{}) 被移到 ({},{})", name, move->From.x, move->From.y, move->To.x, move->To.y));
}

void BattleLog::onHealth(EventData& data) {
    auto* change = dynamic_cast<PlayerHealthChangeEvent*>(&data);
    if (!change) return;
    PlayerHealthsPanel* panel = PlayerHealthsPanel::Single();
    int left = panel ? panel->HealthValue() : 0;
    // A loss during the turn end is put down to enemies reaching the bottom line. Other changes
    // get a plain line, where only a gain needs a sign added: 2 prints as "+2", while -3 brings
    // its own minus.
    if (change->Delta < 0 && inTurnEnd_)
        write(fmt::format("敌人冲到底线：生命 {}，剩 {}", change->Delta, left));
    else
        write(fmt::format("生命 {}{}，剩 {}", change->Delta > 0 ? "+" : "", change->Delta, left));
}

}  // namespace cg
