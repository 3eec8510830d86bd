#pragma once
// Entity: a thing that holds abilities (the children of its child "Abilities"), with use times,
// level, the turn it was created, use groups, statuses and a movement trail.
//
// Named fields, in declaration order: useTimes, level, maxLevel (private), createTurn,
// existingTurnCount, abilitiesTransform, statusTrans, AbilityVariables (private), trailGo, trail.
// useGroups is run-time bookkeeping, not a named value.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_field_kind.h"
#include "core/extension.h"
#include "platform/content_template.h"
#include "platform/prefab_ref.h"

namespace cg {

class EntityAttachment;

class Entity : public Extension {
    CG_CLASS(Entity, Extension)
  public:
    int useTimes = 1;
    int level = 1;
    int createTurn = 0;
    int existingTurnCount = 0;
    // Per use-group index, which attachments of the group were used since the group last completed.
    std::map<int, std::map<EntityAttachment*, bool>> useGroups;
    // A record for abilities' own variables.
    Archive AbilityVariables;
    // The trail shown while the entity flies to a new place (may be unset), and its live instance.
    PrefabRef<> trailGo;
    Weak<GameObject> trail;

    virtual int UseTimes() const { return useTimes; }
    virtual void setUseTimes(int value) { useTimes = value; }
    int Level() const { return level; }
    void setLevel(int value) { level = value; }
    int MaxLevel() const { return maxLevel; }
    void setMaxLevel(int value) { maxLevel = value; }
    int CreateTurn() const { return createTurn; }
    int ExistingTurnCount() const { return existingTurnCount; }
    const PrefabRef<>& TrailGo() const { return trailGo; }
    void setTrailGo(PrefabRef<> value) { trailGo = value; }
    const std::string& Appellation() const { return nameInGame; }
    // The template name of this object's entry in the handbook and item lists.
    std::string GameListItemPrefabName() const { return std::string(className()) + "Item"; }

    GameObject* AbilitiesTransform();
    GameObject* StatusTrans();
    // The attachment of every child of "Abilities", in child order.
    std::vector<EntityAttachment*> Abilities();
    // The attachment of the direct child of "Abilities" with that scene object name, or nothing.
    EntityAttachment* getAbilityByGameObjectName(std::string_view name);
    EntityAttachment* GetByGameObjectName(std::string_view name) { return getAbilityByGameObjectName(name); }
    bool isAbilitiesContains(std::string_view prefabName);

    // A new instance of an ability template as the last child of "Abilities" (made when missing),
    // also when the entity already holds one of the same template. The result is the attachment
    // on the new object's root, or nothing when it carries none.
    virtual EntityAttachment* addAbility(const EntityAttachment& abilityTemplate);
    virtual EntityAttachment* addAbility(const GameObject& objectTemplate);
    // The stored template of that name; a missing name is an error.
    EntityAttachment* addAbility(std::string_view templateName);
    EntityAttachment* addAbility(const Template& abilityTemplate) {
        return addAbility(abilityTemplate.root());
    }
    virtual void removeAbility(EntityAttachment& /*ability*/) {}
    // A new instance of the template under "Status" (made when missing).
    EntityAttachment* createStatus(const EntityAttachment& statusTemplate);

    // Records one use of an ability in its use group; when every ability of the group has been
    // used, UseTimes drops by one and the marks reset.
    void use(EntityAttachment& ability);

    // The level in a template name: the first "_"-separated part "Lv<n>"; 1 when there is none.
    static int tryToGetLevelByName(std::string_view name);

    // The entity of the next level's template, or nothing when there is no higher level.
    Entity* NextLevelPrefab() { return getOneUpLevelPrefab(level + 1); }
    virtual Entity* getOneUpLevelPrefab(int level) = 0;

    // Flight to a new place drawn above the board ("Top"), with the trail, then back on its own layer.
    Task MoveWithTrail(Vec2 newPosition);
    void createTrail();
    void removeTrail();

    // A lifeless display copy of this entity under `parent` (whose old children are destroyed):
    // no Extension, authored listener or drag handler, no canvas, its sprites turned into
    // interface images, scaled for the open menu.
    GameObject& createInstanceForUI(GameObject& parent) const;
    // The scale of the open menu panel (the main menu's, else the battle HUD's), set by the layer
    // that owns those panels; (1, 1, 1) when unset.
    static inline std::function<Vec3()> openMenuScale;

    // The Extension record plus "Abilities": the record of every ability, in child order.
    Archive getArchive() override;
    // Restores the Extension record, then the abilities: the template's own abilities take the
    // saved records of the same "PrefabName" (first unmatched one) and the others are destroyed;
    // saved records left over are added from their templates.
    void initializeByArchive(const Archive& archive) override;
    // Hands this entity's record to the battlefield snapshot (floors and pieces do; an entity of
    // any other kind is not recorded).
    virtual void addArchiveToBattlefieldArchive() {}

    static void describe(ClassBuilder<Entity>& c);

  protected:
    void awake() override;
    void start() override;
    void onTurnEnd() { ++existingTurnCount; }

  private:
    void restoreAbilities(const ArchiveValue& saved);

    int maxLevel = 1;
    Weak<GameObject> abilitiesTransform;
    Weak<GameObject> statusTrans;
};

}  // namespace cg
