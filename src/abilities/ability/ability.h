#pragma once
// Ability: the base of every behaviour a piece, floor, relic or blessing gets from its abilities.
// An ability sits on a scene object of its own under its owner's "Abilities" child; the owner
// (BelongTo) is found when it is created. A kind reacts to keyed events by registering a callback
// on the battle's notifier or on the scene controller's calculaters; this base gives all kinds
// the listener order, the tags lent to the owner, use accounting, the halo link set by a buff, the
// saved halo reference and the destroy protocol.
//
// Registration: kinds register through listen / listenCalculater (order ResultEventListenerOrder
// unless they give one). The base remembers each registration with the order it used and removes
// it again in beforeDestroyThis, on the same channel with the same key, order and callback.
//
// Named fields, in declaration order, all private to the base: tagsToBelongTo,
// eventListenerOrder, isOrderDecideByCamp, flyUIPrefab, flotagePrefab, useTimes,
// addUseTimesPerUse, useGroupIndex, Halo, haloAbilityAndBlongToArchive.
#include <vector>

#include "battle/display/flotage.h"
#include "battle/grid_object.h"
#include "battle/rules/calculaters.h"
#include "core/entity_attachment.h"
#include "core/enums/not_floor_tags.h"
#include "events/event_enums.h"
#include "events/event_listener.h"
#include "platform/prefab_ref.h"

namespace cg {

class CoroutineNotifier;
class SceneController;

class Ability : public EntityAttachment {
    CG_CLASS(Ability, EntityAttachment)
  public:
    // Tags lent to the owner while this ability exists.
    std::vector<NotFloorTags> tagsToBelongTo;
    // The listener order when isOrderDecideByCamp is false.
    int eventListenerOrder = 0;
    bool isOrderDecideByCamp = true;
    // The display item that flies from the ability to its target after it acted (a FlyUI template).
    PrefabRef<> flyUIPrefab;
    // The floating text shown at the ability after it acted.
    PrefabRef<Flotage> flotagePrefab;
    int useTimes = 1;
    int addUseTimesPerUse = 0;
    int useGroupIndex = 0;
    // The buff that granted this ability, or nothing.
    Weak<Ability> halo;
    // Between a restore and the relinking message: the saved halo reference ("Halo", "HaloBelongTo").
    Archive haloAbilityAndBlongToArchive;

    // Remaining uses. Writing exactly 0 destroys the ability's scene object at once (its destroy
    // protocol runs now); a value below 0 is stored and destroys nothing.
    virtual int UseTimes() const { return useTimes; }
    virtual void setUseTimes(int value);

    // The kind's reaction; an empty task when it has nothing to wait for.
    virtual Task invokeAbility(EventData& data) = 0;
    // The callback kinds register on the notifier: the reaction while the ability's own scene
    // object is shown; nothing while it is hidden (it stays registered).
    Task invoke(EventData& data);
    // `invoke` of this ability as a notifier listener (equal for every call, so it also removes).
    EventListener invokeListener();

    // Floors 0; else eventListenerOrder when the order is not by camp; else, for a piece owner,
    // by camp: Player 0, Enemy 1, Neutrality 2; any other owner 0.
    int ResultEventListenerOrder() const;

    // One use of the ability: Entity.use on the owner when `useOwner` (the owner's use group),
    // then UseTimes += addUseTimesPerUse (0 destroys the ability).
    void countUse(bool useOwner);

    // The owner's entity acting for this ability: the halo's owner when a halo is set, else the owner.
    Entity* ActingBelongTo() const;

    // Registration on the battle's notifier and the scene controller's calculaters, remembered
    // for the removal in beforeDestroyThis. Without a battle notifier (or scene controller) the
    // registration is skipped with a warning.
    void listen(EventEnums key, EventListener call);
    void listen(EventEnums key, int order, EventListener call);
    void listenCalculater(EventEnums key, Calculater call);
    void listenCalculater(EventEnums key, int order, Calculater call);
    // Removes one remembered registration now (same key and callback, the order it used).
    void unlisten(EventEnums key, const EventListener& call);
    void unlistenCalculater(EventEnums key, const Calculater& call);

    // The battle's notifier and scene controller (which holds the calculaters), or nothing
    // outside a battle.
    static CoroutineNotifier* Notifier();
    static SceneController* BattleSceneController();

    // Properties of the fields.
    const std::vector<NotFloorTags>& TagsToBelongTo() const { return tagsToBelongTo; }
    void setTagsToBelongTo(std::vector<NotFloorTags> value) { tagsToBelongTo = std::move(value); }
    int EventListenerOrder() const { return eventListenerOrder; }
    void setEventListenerOrder(int value) { eventListenerOrder = value; }
    bool IsOrderDecideByCamp() const { return isOrderDecideByCamp; }
    void setIsOrderDecideByCamp(bool value) { isOrderDecideByCamp = value; }
    const PrefabRef<>& FlyUIPrefab() const { return flyUIPrefab; }
    void setFlyUIPrefab(PrefabRef<> value) { flyUIPrefab = value; }
    const PrefabRef<Flotage>& FlotagePrefab() const { return flotagePrefab; }
    void setFlotagePrefab(PrefabRef<Flotage> value) { flotagePrefab = value; }
    int AddUseTimesPerUse() const { return addUseTimesPerUse; }
    void setAddUseTimesPerUse(int value) { addUseTimesPerUse = value; }
    int UseGroupIndex() const override { return useGroupIndex; }
    void setUseGroupIndex(int value) { useGroupIndex = value; }
    Ability* Halo() const { return halo.get(); }
    void setHalo(Ability* value) { halo = value; }

    // The EntityAttachment record plus, when a halo is set, "haloAbilityAndBlongToArchive".
    Archive getArchive() override;
    // Restores the EntityAttachment record and keeps the saved halo reference for later.
    void initializeByArchive(const Archive& archive) override;
    // After the whole battlefield is restored: links the kept halo reference by scene object
    // names and drops it. A name that finds nothing leaves Halo unset, with a warning.
    virtual void loadObjectOnLoadArchive();

    static void describe(ClassBuilder<Ability>& c);

  protected:
    // First frame: lends the tags.
    void start() override;
    // Owner's removeAbility, the lent tags taken back, every remembered registration removed.
    void beforeDestroyThis() override;

  private:
    struct ListenerEntry {
        EventEnums key;
        int order;
        EventListener call;
    };
    struct CalculaterEntry {
        EventEnums key;
        int order;
        Calculater call;
    };
    void lendTags();
    void takeBackTags();
    void unregisterAll();

    std::vector<ListenerEntry> listeners_;
    std::vector<CalculaterEntry> calculaters_;
    Weak<GridObject> tagsLentTo_;
};

}  // namespace cg
