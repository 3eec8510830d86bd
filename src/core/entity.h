#pragma once
// Entity: a thing that holds abilities (the children of its child "Abilities"), with use times,
// level, the turn it was created, use groups and a movement trail.
#include <map>
#include <string>
#include <vector>

#include "core/extension.h"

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
    Weak<GameObject> trail;

    virtual int UseTimes() const { return useTimes; }
    virtual void setUseTimes(int value) { useTimes = value; }
    int Level() const { return level; }
    void setLevel(int value) { level = value; }
    int MaxLevel() const { return maxLevel; }
    void setMaxLevel(int value) { maxLevel = value; }
    int CreateTurn() const { return createTurn; }
    int ExistingTurnCount() const { return existingTurnCount; }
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
    virtual void removeAbility(EntityAttachment& /*ability*/) {}

    // Records one use of an ability in its use group; when every ability of the group has been
    // used, UseTimes drops by one and the marks reset.
    void use(EntityAttachment& ability);

    // The level in a template name: the first "_"-separated part "Lv<n>"; 1 when there is none.
    static int tryToGetLevelByName(std::string_view name);

    // Flight to a new place drawn above the board ("Top"), then back on its own layer.
    Task MoveWithTrail(Vec2 newPosition);
    void removeTrail();

    static void describe(ClassBuilder<Entity>& c);

  protected:
    void awake() override;
    void start() override;
    void onTurnEnd() { ++existingTurnCount; }

  private:
    int maxLevel = 1;
    Weak<GameObject> abilitiesTransform;
    Weak<GameObject> statusTrans;
};

}  // namespace cg
