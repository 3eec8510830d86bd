/*
 * Ties an ability to its owner and to the battle's event channels, and undoes those ties when it
 * is destroyed. Each registration goes to the notifier or the scene controller and is also kept in
 * a list here, so destruction can remove exactly what was added. Tags are lent to the owner at the
 * first frame and taken back on the same path. Counting a use can itself start that destruction,
 * when the use count reaches 0. The halo link is saved as names and resolved in a second step,
 * after loading.
 */
#include "abilities/ability/ability.h"

#include <algorithm>

#include "battle/battle_field_controller.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/coroutine_notifier.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Ability)

void Ability::describe(ClassBuilder<Ability>& c) {
    c.privateField("tagsToBelongTo", &Ability::tagsToBelongTo)
        .privateField("eventListenerOrder", &Ability::eventListenerOrder)
        .privateField("isOrderDecideByCamp", &Ability::isOrderDecideByCamp)
        .privateField("flyUIPrefab", &Ability::flyUIPrefab)
        .privateField("flotagePrefab", &Ability::flotagePrefab)
        .privateField("useTimes", &Ability::useTimes)
        .privateField("addUseTimesPerUse", &Ability::addUseTimesPerUse)
        .privateField("useGroupIndex", &Ability::useGroupIndex)
        .privateField("Halo", &Ability::halo)
        .privateField("haloAbilityAndBlongToArchive", &Ability::haloAbilityAndBlongToArchive);
    c.property("UseTimes", &Ability::UseTimes, &Ability::setUseTimes)
        .property("EventListenerOrder", &Ability::EventListenerOrder, &Ability::setEventListenerOrder)
        .property("IsOrderDecideByCamp", &Ability::IsOrderDecideByCamp, &Ability::setIsOrderDecideByCamp)
        .property("AddUseTimesPerUse", &Ability::AddUseTimesPerUse, &Ability::setAddUseTimesPerUse)
        .property("UseGroupIndex", &Ability::UseGroupIndex, &Ability::setUseGroupIndex)
        .property("Halo", &Ability::Halo, &Ability::setHalo)
        .property("ResultEventListenerOrder", &Ability::ResultEventListenerOrder);
    // Registered by name so that the relinking step can be called on the ability once the
    // battlefield is restored.
    c.operation("loadObjectOnLoadArchive", &Ability::loadObjectOnLoadArchive);
}

// The value is stored before the destruction starts, so code run by the destroy protocol already
// reads 0.
void Ability::setUseTimes(int value) {
    useTimes = value;
    if (value == 0) destroyGameObject();
}

Task Ability::invoke(EventData& data) {
    if (!gameObject().activeSelf()) return Task{};
    return invokeAbility(data);
}

// Binds the base invoke, not a kind's own method: all kinds share the hidden check, and the
// virtual invokeAbility leads to the kind's reaction.
EventListener Ability::invokeListener() {
    return EventListener::bind<&Ability::invoke>(static_cast<Ability&>(*this));
}

// The floor test comes first, so a floor's ability ignores eventListenerOrder. With
// eventListenerOrder 5 and isOrderDecideByCamp false, an ability on an enemy piece gets 5 and one
// on a floor 0; with the flag true the enemy's gets 1. Without an owner the result is
// eventListenerOrder or, by camp, 0.
int Ability::ResultEventListenerOrder() const {
    Entity* owner = BelongTo();
    if (dynamic_cast<Floor*>(owner)) return 0;
    if (!isOrderDecideByCamp) return eventListenerOrder;
    auto* piece = dynamic_cast<NotFloor*>(owner);
    if (!piece) return 0;
    switch (piece->camp) {
        case Camps::Player:
            return 0;
        case Camps::Enemy:
            return 1;
        case Camps::Neutrality:
            return 2;
    }
    // Reached only by a camp value outside the three above.
    return 0;
}

// The owner is told first, because the second step may destroy this ability; callers must expect
// it to be gone afterwards. With addUseTimesPerUse -1, UseTimes 2 becomes 1 and the next use makes
// it 0, which destroys it. With the defaults 1 and 0 the count stays at 1.
void Ability::countUse(bool useOwner) {
    if (useOwner)
        if (Entity* owner = BelongTo()) owner->use(*this);
    setUseTimes(UseTimes() + addUseTimesPerUse);
}

// The link is weak: once the granting buff is gone, the ability acts for its own owner again. A
// living halo without an owner gives null, not the fallback.
Entity* Ability::ActingBelongTo() const {
    if (Ability* h = halo.get()) return h->BelongTo();
    return BelongTo();
}

CoroutineNotifier* Ability::Notifier() {
    BattleFieldController* bc = BattleFieldController::BC();
    return bc ? &bc->GlobalGameEventsNotifier() : nullptr;
}

SceneController* Ability::BattleSceneController() {
    return SceneController::SC();
}

// The order is worked out once, at registration. A later change of the piece's camp does not move
// the listener.
void Ability::listen(EventEnums key, EventListener call) {
    listen(key, ResultEventListenerOrder(), std::move(call));
}

void Ability::listen(EventEnums key, int order, EventListener call) {
    CoroutineNotifier* notifier = Notifier();
    if (!notifier) {
        log::warn("{} registers for {} without a battle notifier", className(), enumName(key));
        return;
    }
    notifier->addListener(key, order, call);
    // Keeps the order actually used, since ResultEventListenerOrder may give another value by the
    // time of removal. The callback is moved only here, after the notifier has been given it.
    listeners_.push_back({key, order, std::move(call)});
}

void Ability::listenCalculater(EventEnums key, Calculater call) {
    listenCalculater(key, ResultEventListenerOrder(), std::move(call));
}

void Ability::listenCalculater(EventEnums key, int order, Calculater call) {
    SceneController* sc = BattleSceneController();
    if (!sc) {
        log::warn("{} registers a calculater for {} without a scene controller", className(), enumName(key));
        return;
    }
    sc->addCalculater(key, order, call);
    calculaters_.push_back({key, order, std::move(call)});
}

// Matches key and callback but not order, and takes the first match: a callback registered twice
// under one key needs two calls. An unknown pair is ignored.
void Ability::unlisten(EventEnums key, const EventListener& call) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const ListenerEntry& e) { return e.key == key && e.call == call; });
    if (it == listeners_.end()) return;
    if (CoroutineNotifier* notifier = Notifier()) notifier->removeListener(it->key, it->order, it->call);
    // Erased last, because the removal above reads the entry through the iterator. The entry goes
    // even when there is no notifier any more.
    listeners_.erase(it);
}

void Ability::unlistenCalculater(EventEnums key, const Calculater& call) {
    auto it = std::find_if(calculaters_.begin(), calculaters_.end(),
                           [&](const CalculaterEntry& e) { return e.key == key && e.call == call; });
    if (it == calculaters_.end()) return;
    if (SceneController* sc = BattleSceneController()) sc->removeCalculater(it->key, it->order, it->call);
    calculaters_.erase(it);
}

// The two channels are checked independently, as either may be absent. Both lists are emptied in
// any case, so a second call finds nothing to remove.
void Ability::unregisterAll() {
    if (CoroutineNotifier* notifier = Notifier())
        for (const ListenerEntry& e : listeners_) notifier->removeListener(e.key, e.order, e.call);
    if (SceneController* sc = BattleSceneController())
        for (const CalculaterEntry& e : calculaters_) sc->removeCalculater(e.key, e.order, e.call);
    listeners_.clear();
    calculaters_.clear();
}

void Ability::start() {
    lendTags();
}

// Appends without looking for duplicates: an owner with tag A that is lent A and B holds A, A, B.
// The receiver is remembered, so the tags are later taken from that same object. An owner that is
// not a GridObject gets none.
void Ability::lendTags() {
    auto* owner = dynamic_cast<GridObject*>(BelongTo());
    if (!owner) return;
    owner->tags.insert(owner->tags.end(), tagsToBelongTo.begin(), tagsToBelongTo.end());
    tagsLentTo_ = owner;
}

void Ability::takeBackTags() {
    // Only what was lent is taken back: an ability destroyed before its first frame leaves the
    // owner's own tags alone. Once lent, every equal entry goes, the owner's own ones included.
    GridObject* owner = tagsLentTo_.get();
    // Cleared before the early return, so tags are taken back at most once per lending.
    tagsLentTo_.reset();
    if (!owner || tagsToBelongTo.empty()) return;
    std::erase_if(owner->tags, [this](NotFloorTags t) {
        return std::find(tagsToBelongTo.begin(), tagsToBelongTo.end(), t) != tagsToBelongTo.end();
    });
}

// A kind that overrides this must still call it, or its callbacks stay registered for a destroyed
// ability. The owner is read after the base's part has run, so BelongTo must still answer then.
void Ability::beforeDestroyThis() {
    EntityAttachment::beforeDestroyThis();
    if (Entity* owner = BelongTo()) owner->removeAbility(*this);
    takeBackTags();
    unregisterAll();
}

// Saves the halo as two scene object names, since a pointer means nothing in a file. A halo
// without an owner is saved with an empty owner name.
Archive Ability::getArchive() {
    Archive archive = EntityAttachment::getArchive();
    if (Ability* h = halo.get()) {
        Archive link;
        link.Add("Halo", h->gameObject().name());
        Entity* haloOwner = h->BelongTo();
        link.Add("HaloBelongTo", haloOwner ? haloOwner->gameObject().name() : std::string());
        archive.Add("haloAbilityAndBlongToArchive", ArchiveValue(std::move(link)));
    }
    return archive;
}

void Ability::initializeByArchive(const Archive& archive) {
    EntityAttachment::initializeByArchive(archive);
    // Only the names are kept here, because the object they refer to may not be restored yet.
    if (const ArchiveValue* link = archive.find("haloAbilityAndBlongToArchive"))
        haloAbilityAndBlongToArchive = Archive::readArchive(*link);
}

void Ability::loadObjectOnLoadArchive() {
    if (haloAbilityAndBlongToArchive.Count() == 0) return;
    // Taken out and emptied before the lookup, so a repeated call does nothing, even after a
    // failed one.
    Archive link = std::move(haloAbilityAndBlongToArchive);
    haloAbilityAndBlongToArchive = Archive();
    std::string haloName = link.get<std::string>("Halo").value_or("");
    std::string ownerName = link.get<std::string>("HaloBelongTo").value_or("");
    SceneController* sc = BattleSceneController();
    // Finds the owner in the scene first and then the ability among that owner's, so the ability's
    // name only has to be distinct there. A failure at either step, or an attachment that is not
    // an Ability, ends in the warning.
    GridObject* owner = sc ? sc->getByGameObjectName(ownerName) : nullptr;
    auto* found = owner ? dynamic_cast<Ability*>(owner->getAbilityByGameObjectName(haloName)) : nullptr;
    if (!found) {
        log::warn("{}: no halo ability {} of {} to link", gameObject().name(), haloName, ownerName);
        return;
    }
    halo = found;
}

}  // namespace cg
