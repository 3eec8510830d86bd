/*
 * Keeps the abilities granted to other objects in step with the targets the goal getters choose.
 * The central step is reevaluate, which compares the new targets with the map of earlier grants,
 * keeps what still applies, grants to newcomers and passes the rest to takeBack. start runs it
 * once and then ties it to four battle events, while cancelAbility empties the same map on
 * destroy. A save writes the map as object names; loading turns those names back into weak
 * references to abilities the targets already hold, so restoring creates no instances.
 */
#include "abilities/ability/add_abilities_buff.h"

#include <algorithm>

#include "battle/grid_object.h"
#include "battle/scene_controller.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(AddAbilitiesBuff)

void AddAbilitiesBuff::describe(ClassBuilder<AddAbilitiesBuff>& c) {
    c.field("addAbilityGoalGetters", &AddAbilitiesBuff::addAbilityGoalGetters)
        .field("abilitiesNeedToAdd", &AddAbilitiesBuff::abilitiesNeedToAdd)
        .privateField("gridObject_AbilitiesDicArchive", &AddAbilitiesBuff::gridObject_AbilitiesDicArchive);
}

void AddAbilitiesBuff::start() {
    Buff::start();
    // A restored buff skips the first grant, because loadObjectOnLoadArchive links it to abilities
    // already on the targets; granting here too would give them a second set.
    if (!isReload) reevaluate(nullptr);
    EventListener call = EventListener::bind<&AddAbilitiesBuff::invokeAbility>(*this);
    // OnBackToStageDeck: the owner may leave the battlefield alive.
    for (EventEnums key : {EventEnums::OnEnterBattleField, EventEnums::OnDead, EventEnums::OnGridMove,
                           EventEnums::OnBackToStageDeck})
        listen(key, call);
}

Task AddAbilitiesBuff::invokeAbility(EventData& data) {
    reevaluate(&data);
    return Task{};
}

// Works as a difference between two maps. With old grants for A and B and targets B, C, B, the
// entry of B moves to the fresh map, C gets new instances, the second B is skipped, and A, the one
// entry left in the old map, loses its abilities.
void AddAbilitiesBuff::reevaluate(EventData* data) {
    if (IsThisDestroyed()) return;
    // Off the battlefield (a card in the hand, the piles, the deck) a halo reaches no one.
    auto* owner = dynamic_cast<GridObject*>(BelongTo());
    GridObjectList targets;
    // Without an owner on the battlefield the target list stays empty, so the loop keeps nothing
    // and all earlier grants are taken back below.
    if (owner && owner->IsInBattleField())
        targets = GoalGetter::getGoalFromGoalGetters(addAbilityGoalGetters, BelongTo(), data);

    Granted old = std::move(gridObject_AbilitiesDic);
    Granted fresh;
    for (const Weak<GridObject>& t : targets) {
        GridObject* target = t.get();
        if (!target || target->IsThisDestroyed()) continue;
        auto already = [target](const auto& entry) { return entry.first.get() == target; };
        if (std::any_of(fresh.begin(), fresh.end(), already)) continue;
        // Moving the entry out and erasing it from the old map is what protects these instances:
        // whatever remains there after the loop is removed from its object.
        if (auto kept = std::find_if(old.begin(), old.end(), already); kept != old.end()) {
            fresh.push_back(std::move(*kept));
            old.erase(kept);
            continue;
        }
        std::vector<Weak<Ability>> granted;
        for (const PrefabRef<Ability>& prefab : abilitiesNeedToAdd) {
            if (!prefab) continue;
            auto* ability = dynamic_cast<Ability*>(target->addAbility(prefab->root()));
            if (!ability) continue;
            // The halo link marks this buff as the source of the instance.
            ability->setHalo(this);
            granted.emplace_back(ability);
        }
        // The target is recorded even if no ability could be added, so later runs treat it as
        // already handled.
        fresh.emplace_back(Weak<GridObject>(target), std::move(granted));
    }
    for (auto& [object, abilities] : old)
        if (GridObject* target = object.get()) takeBack(*target, abilities);
    gridObject_AbilitiesDic = std::move(fresh);
}

// An ability may have gone by itself since the grant, so dead references are passed over. It is
// detached from the target before its own scene object is destroyed.
void AddAbilitiesBuff::takeBack(GridObject& target, const std::vector<Weak<Ability>>& abilities) {
    for (const Weak<Ability>& a : abilities) {
        Ability* ability = a.get();
        if (!ability) continue;
        target.removeAbility(*ability);
        ability->destroyGameObject();
    }
}

void AddAbilitiesBuff::cancelAbility() {
    // The map is moved to a local and cleared first, so the loop walks a list that nothing else
    // can reach, and a second cancel finds nothing to take back.
    Granted granted = std::move(gridObject_AbilitiesDic);
    gridObject_AbilitiesDic.clear();
    for (auto& [object, abilities] : granted)
        if (GridObject* target = object.get()) takeBack(*target, abilities);
}

void AddAbilitiesBuff::beforeDestroyThis() {
    Buff::beforeDestroyThis();
    cancelAbility();
}

// The pointers are borrowed and hold good just while the abilities exist; instances already gone
// are left out.
std::vector<Ability*> AddAbilitiesBuff::grantedTo(const GridObject& target) const {
    std::vector<Ability*> out;
    for (const auto& [object, abilities] : gridObject_AbilitiesDic)
        if (object.get() == &target)
            for (const Weak<Ability>& a : abilities)
                if (Ability* ability = a.get()) out.push_back(ability);
    return out;
}

Archive AddAbilitiesBuff::getArchive() {
    Archive archive = Buff::getArchive();
    Archive map;
    // Targets and abilities that no longer exist are left out, so the record names live objects
    // alone.
    for (const auto& [object, abilities] : gridObject_AbilitiesDic) {
        GridObject* target = object.get();
        if (!target) continue;
        ArchiveValue::Sequence names;
        for (const Weak<Ability>& a : abilities)
            if (Ability* ability = a.get()) names.emplace_back(ability->gameObject().name());
        map.Add(target->gameObject().name(), ArchiveValue(std::move(names)));
    }
    archive.Add("GridObject_AbilitiesDic", ArchiveValue(std::move(map)));
    return archive;
}

void AddAbilitiesBuff::initializeByArchive(const Archive& archive) {
    Buff::initializeByArchive(archive);
    // The names are just stored here; they are resolved later in loadObjectOnLoadArchive, which
    // looks the objects up in the scene.
    if (const ArchiveValue* saved = archive.find("GridObject_AbilitiesDic"))
        gridObject_AbilitiesDicArchive = Archive::readArchive(*saved);
}

void AddAbilitiesBuff::loadObjectOnLoadArchive() {
    Buff::loadObjectOnLoadArchive();
    if (gridObject_AbilitiesDicArchive.Count() == 0) return;
    // Taking the saved map out and resetting the field makes this a one-time step: a second call
    // sees a count of 0 and leaves the granted map alone.
    Archive saved = std::move(gridObject_AbilitiesDicArchive);
    gridObject_AbilitiesDicArchive = Archive();
    SceneController* sc = BattleSceneController();
    Granted restored;
    for (const auto& entry : saved.entries()) {
        GridObject* target = sc ? sc->getByGameObjectName(entry.key()) : nullptr;
        if (!target) {
            log::warn("{}: no target {} of the saved buff", gameObject().name(), entry.key());
            continue;
        }
        std::vector<Weak<Ability>> abilities;
        for (const std::string& name :
             Archive::transformToWhatYouWant<std::vector<std::string>>(entry.value)) {
            auto* ability = dynamic_cast<Ability*>(target->getAbilityByGameObjectName(name));
            if (ability)
                abilities.emplace_back(ability);
            else
                log::warn("{}: {} has no granted ability {}", gameObject().name(), entry.key(), name);
        }
        restored.emplace_back(Weak<GridObject>(target), std::move(abilities));
    }
    gridObject_AbilitiesDic = std::move(restored);
}

}  // namespace cg
