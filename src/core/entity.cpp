#include "core/entity.h"

#include <charconv>

#include "core/battle_context.h"
#include "core/entity_attachment.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Entity)

void Entity::describe(ClassBuilder<Entity>& c) {
    c.operation("OnTurnEnd", &Entity::onTurnEnd);
}

void Entity::awake() {
    Extension::awake();
    if (BattleContext::turnCount) createTurn = BattleContext::turnCount();
    if (UseTimes() <= 0) log::warn("{}", prefabName);
}

void Entity::start() {
    setUseTimes(UseTimes());
}

GameObject* Entity::AbilitiesTransform() {
    if (!abilitiesTransform) abilitiesTransform = gameObject().findChild("Abilities");
    return abilitiesTransform.get();
}

GameObject* Entity::StatusTrans() {
    if (!statusTrans) statusTrans = gameObject().findChild("Status");
    return statusTrans.get();
}

std::vector<EntityAttachment*> Entity::Abilities() {
    std::vector<EntityAttachment*> out;
    if (GameObject* holder = AbilitiesTransform())
        for (std::size_t i = 0; i < holder->childCount(); ++i)
            if (auto a = holder->child(i).getBehaviour<EntityAttachment>()) out.push_back(a);
    return out;
}

EntityAttachment* Entity::getAbilityByGameObjectName(std::string_view name) {
    GameObject* holder = AbilitiesTransform();
    if (!holder) return nullptr;
    GameObject* child = holder->findChild(name);
    return child ? child->getBehaviour<EntityAttachment>() : nullptr;
}

bool Entity::isAbilitiesContains(std::string_view name) {
    for (EntityAttachment* a : Abilities())
        if (a->prefabName == name) return true;
    return false;
}

void Entity::use(EntityAttachment& ability) {
    auto& group = useGroups[ability.UseGroupIndex()];
    group[&ability] = true;
    for (auto& [member, used] : group)
        if (!used) return;
    setUseTimes(UseTimes() - 1);
    for (auto& [member, used] : group) used = false;
}

int Entity::tryToGetLevelByName(std::string_view name) {
    while (true) {
        std::size_t cut = name.find('_');
        std::string_view part = name.substr(0, cut);
        if (part.size() > 2 && part.substr(0, 2) == "Lv") {
            int value = 0;
            std::string_view digits = part.substr(2);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (ec == std::errc() && end == digits.data() + digits.size()) return value;
        }
        if (cut == std::string_view::npos) return 1;
        name.remove_prefix(cut + 1);
    }
}

Task Entity::MoveWithTrail(Vec2 newPosition) {
    SpriteRenderer* look = Appearance();
    std::string layer = look ? look->sortingLayerName : "";
    if (look) look->sortingLayerName = "Top";
    co_await Move(newPosition, "MoveWithTrail");
    if (SpriteRenderer* again = Appearance()) again->sortingLayerName = layer;
    removeTrail();
}

void Entity::removeTrail() {
    // The trail stays in the scene root, where it finishes by itself.
    if (GameObject* t = trail.get()) t->setParent(nullptr);
    trail.reset();
}

}  // namespace cg
