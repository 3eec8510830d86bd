/*
 * Implements an object that carries abilities and statuses as child objects, counts its uses,
 * moves with a trail and can be saved, restored or copied as a picture for menus. Abilities live
 * under a child named "Abilities" and statuses under "Status"; the accessors find these holders,
 * and adding creates a missing one. Saving appends the abilities' records to the base record, and
 * restoring matches those records to the abilities present before changing any of them. The
 * picture copy is stripped of its game behaviours and redrawn with UI images.
 */
#include "core/entity.h"

#include <charconv>

#include "core/battle_context.h"
#include "core/entity_attachment.h"
#include "core/resource_loader.h"
#include "core/utility/scene.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"
#include "core/authored_limits.h"

namespace cg {

CG_DEFINE_CLASS(Entity)

void Entity::describe(ClassBuilder<Entity>& c) {
    // The ranges are for authored content: a level of 0 or 1001 is refused, while the two turn
    // fields carry no range.
    c.field("useTimes", &Entity::useTimes)
        .range(0, authored::kMaxAmount)
        .field("level", &Entity::level)
        .range(1, authored::kMaxLevel)
        .privateField("maxLevel", &Entity::maxLevel)
        .range(1, authored::kMaxLevel)
        .field("createTurn", &Entity::createTurn)
        .field("existingTurnCount", &Entity::existingTurnCount)
        .privateField("abilitiesTransform", &Entity::abilitiesTransform)
        .privateField("statusTrans", &Entity::statusTrans)
        .privateField("AbilityVariables", &Entity::AbilityVariables)
        .field("trailGo", &Entity::trailGo)
        .privateField("trail", &Entity::trail);
    c.property("UseTimes", &Entity::UseTimes, &Entity::setUseTimes)
        .property("Level", &Entity::Level, &Entity::setLevel)
        .property("MaxLevel", &Entity::MaxLevel, &Entity::setMaxLevel)
        .property("CreateTurn", &Entity::CreateTurn)
        .property("ExistingTurnCount", &Entity::ExistingTurnCount)
        .property("Appellation", &Entity::Appellation)
        .property("GameListItemPrefabName", &Entity::GameListItemPrefabName);
    c.operation("OnTurnEnd", &Entity::onTurnEnd)
        .operation("addArchiveToBattlefieldArchive", &Entity::addArchiveToBattlefieldArchive);
}

void Entity::awake() {
    Extension::awake();
    // Without a running scene controller the field keeps the value it already had.
    if (BattleContext::turnCount) createTurn = BattleContext::turnCount();
    if (UseTimes() <= 0) log::warn("{}", prefabName);
}

void Entity::start() {
    setUseTimes(UseTimes());
}

GameObject* Entity::AbilitiesTransform() {
    // Caches the child, and searches again while the handle is empty. It never creates the holder,
    // so the result can be null; addAbility does the creating.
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

EntityAttachment* Entity::addAbility(const EntityAttachment& abilityTemplate) {
    return addAbility(abilityTemplate.gameObject());
}

EntityAttachment* Entity::addAbility(const GameObject& objectTemplate) {
    GameObject* holder = AbilitiesTransform();
    if (!holder) {
        holder = &gameObject().createChild("Abilities");
        abilitiesTransform = holder;
    }
    // The result is null when the copied object carries no EntityAttachment, which
    // restoreAbilities checks for.
    return instantiate(objectTemplate, *holder).getBehaviour<EntityAttachment>();
}

EntityAttachment* Entity::addAbility(std::string_view templateName) {
    const Template* stored = ResourceLoader::getPrefabNoWarning(templateName);
    if (!stored) throw GameError("no template named " + std::string(templateName) + " to add as an ability");
    return addAbility(stored->root());
}

EntityAttachment* Entity::createStatus(const EntityAttachment& statusTemplate) {
    GameObject* holder = StatusTrans();
    if (!holder) {
        holder = &gameObject().createChild("Status");
        statusTrans = holder;
    }
    return instantiate(statusTemplate.gameObject(), *holder).getBehaviour<EntityAttachment>();
}

bool Entity::isAbilitiesContains(std::string_view name) {
    for (EntityAttachment* a : Abilities())
        if (a->prefabName == name) return true;
    return false;
}

// Abilities with the same group index share one use, spent only when all members are marked. In a
// group of A and B, using A marks it and returns; using A again changes nothing; using B completes
// the group, takes one use and clears both marks. An ability alone in its group costs a use each
// time.
void Entity::use(EntityAttachment& ability) {
    auto& group = useGroups[ability.UseGroupIndex()];
    group[&ability] = true;
    for (auto& [member, used] : group)
        if (!used) return;
    setUseTimes(UseTimes() - 1);
    for (auto& [member, used] : group) used = false;
}

// Walks the parts between underscores and returns the number of the first one shaped "Lv" plus
// digits. "Knight_Lv3_Gold" skips "Knight" and gives 3; a name without such a part gives 1.
int Entity::tryToGetLevelByName(std::string_view name) {
    while (true) {
        std::size_t cut = name.find('_');
        std::string_view part = name.substr(0, cut);
        if (part.size() > 2 && part.substr(0, 2) == "Lv") {
            int value = 0;
            std::string_view digits = part.substr(2);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // The number must fill the rest of the part and fit an int, so "Lv3x" or an
            // overflowing number is passed over and the search goes on.
            if (ec == std::errc() && end == digits.data() + digits.size()) return value;
        }
        if (cut == std::string_view::npos) return 1;
        name.remove_prefix(cut + 1);
    }
}

Task Entity::MoveWithTrail(Vec2 newPosition) {
    createTrail();
    SpriteRenderer* look = Appearance();
    // Copied as text, because the field is overwritten next and the old layer must be put back
    // after the move.
    std::string layer = look ? look->sortingLayerName : "";
    if (look) look->sortingLayerName = "Top";
    co_await Move(newPosition, "MoveWithTrail");
    // Fetched anew, because the renderer may have been replaced or removed while the move was
    // awaited.
    if (SpriteRenderer* again = Appearance()) again->sortingLayerName = layer;
    removeTrail();
}

void Entity::createTrail() {
    // The trail is optional: without a template the handle stays empty and removeTrail has nothing
    // to detach.
    if (trailGo) trail = &trailGo->instantiate(gameObject());
}

void Entity::removeTrail() {
    // The trail stays in the scene root, where it finishes by itself.
    if (GameObject* t = trail.get()) t->setParent(nullptr);
    trail.reset();
}

Archive Entity::getArchive() {
    Archive archive = Extension::getArchive();
    ArchiveValue::Sequence abilities;
    for (EntityAttachment* ability : Abilities()) abilities.emplace_back(ability->getArchive());
    // Written even when the list is empty. That differs from a missing key on restore: an empty
    // list removes every present ability, a missing one leaves them alone.
    archive.Add("Abilities", ArchiveValue(std::move(abilities)));
    return archive;
}

void Entity::initializeByArchive(const Archive& archive) {
    Extension::initializeByArchive(archive);
    // A record without "Abilities" leaves the template's abilities as they are.
    if (const ArchiveValue* saved = archive.find("Abilities")) restoreAbilities(*saved);
}

// Brings the abilities in line with the saved records by reusing, removing and adding. With A, A
// and B present and records for A and C, the first A is restored from its record, the second A and
// B are destroyed, and C is added from its template.
void Entity::restoreAbilities(const ArchiveValue& saved) {
    std::vector<const Archive*> records;
    for (const ArchiveValue& record : Archive::readSequence(saved, "List<Archive>"))
        records.push_back(&Archive::readArchive(record));

    // Match first and check the templates of the records left over, so that a bad record fails
    // before anything is changed.
    std::vector<Weak<EntityAttachment>> present;
    // Runs parallel to present: the same index holds the record for that ability, or null when it
    // has none and must go.
    std::vector<const Archive*> matchOf;
    std::vector<bool> matched(records.size(), false);
    for (EntityAttachment* ability : Abilities()) {
        present.emplace_back(ability);
        matchOf.push_back(nullptr);
        // Takes the first free record of the same name, so two equal abilities use two records in
        // order. A record without a name matches nothing and is caught below.
        for (std::size_t i = 0; i < records.size(); ++i)
            if (!matched[i] && records[i]->get<std::string>("PrefabName") == ability->prefabName) {
                matched[i] = true;
                matchOf.back() = records[i];
                break;
            }
    }
    std::vector<std::pair<const Template*, const Archive*>> additions;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (matched[i]) continue;
        std::optional<std::string> name = records[i]->get<std::string>("PrefabName");
        if (!name) {
            log::warn("{}", records[i]->get<std::string>("gameObjectName").value_or(""));
            throw GameError("a saved ability has no PrefabName");
        }
        const Template* stored = ResourceLoader::getPrefabNoWarning(*name);
        if (!stored) throw GameError("no template named " + *name + " for a saved ability");
        if (!stored->component<EntityAttachment>())
            throw GameError("the template " + *name + " of a saved ability carries no EntityAttachment");
        additions.emplace_back(stored, records[i]);
    }

    for (std::size_t i = 0; i < present.size(); ++i) {
        EntityAttachment* ability = present[i].get();
        // The handles are weak because restoring or destroying an earlier ability may already have
        // taken this one away.
        if (!ability) continue;
        if (matchOf[i]) {
            ability->initializeByArchive(*matchOf[i]);
            continue;
        }
        // The whole destroy protocol (listeners, lent tags, use group), then at once, so that what
        // follows the restore in this frame sees only the saved abilities.
        ability->gameObject().broadcast("destroyThis");
        Engine::get().destroyImmediate(ability->gameObject());
    }
    for (const auto& [stored, record] : additions) {
        EntityAttachment* added = addAbility(stored->root());
        if (!added) throw GameError("the ability " + stored->name() + " could not be added");
        added->initializeByArchive(*record);
    }
}

namespace {
// Climbs the base classes, so a class derived from the named one counts too. Comparing names
// spares this code from depending on those classes.
bool isOfClassNamed(const Behaviour& behaviour, std::string_view name) {
    for (const ClassInfo* c = &behaviour.classInfo(); c; c = c->base())
        if (c->name() == name) return true;
    return false;
}
float inverseScale(float factor, float scale) {
    return scale == 0 ? factor : factor / scale;
}
}  // namespace

GameObject& Entity::createInstanceForUI(GameObject& parent) const {
    Engine& engine = Engine::get();
    Utility::cleanAllChild(parent);
    // The copy is made under a switched-off parent so that its behaviours do not wake before they
    // are stripped. The parent is switched on again only at the end.
    parent.setActive(false);
    GameObject& copy = instantiate(gameObject(), parent);

    // A canvas on the root loses only the component; one below takes its whole object along.
    if (Canvas* canvas = copy.getBehaviourInChildren<Canvas>(true)) {
        if (&canvas->gameObject() == &copy)
            engine.destroyImmediate(*canvas);
        else
            engine.destroyImmediate(canvas->gameObject());
    }
    // Entity is itself an Extension, so the copy loses its game logic here and remains only as
    // something to look at.
    for (Extension* extension : copy.getBehavioursInChildren<Extension>(true)) {
        extension->setEnabled(false);
        engine.destroyImmediate(*extension);
    }
    for (Behaviour* b : copy.getBehavioursInChildren<Behaviour>(true))
        if (isOfClassNamed(*b, "MyListener")) engine.destroyImmediate(*b);
    // Searches the root object alone, unlike the listener pass above, which goes through the
    // children too.
    for (Behaviour* b : copy.getBehaviours<Behaviour>())
        if (isOfClassNamed(*b, "NotFloorDrag")) engine.destroyImmediate(*b);

    // With no scale source set, the scale counts as 1 and the copy gets 0.62 in x and y.
    Vec3 menu = openMenuScale ? openMenuScale() : Vec3{1, 1, 1};
    copy.setLocalScale(
        {inverseScale(0.62f, menu.x), inverseScale(0.62f, menu.y), inverseScale(1.0f, menu.z)});

    // Swaps each sprite renderer for a UI image with the same sprite and colour. A disabled
    // renderer gets no image, so what was hidden stays hidden; its values are read before it is
    // destroyed.
    for (SpriteRenderer* renderer : copy.getBehavioursInChildren<SpriteRenderer>(true)) {
        if (renderer->enabled()) {
            UiImage& image = renderer->gameObject().addBehaviour<UiImage>();
            image.sprite = renderer->sprite;
            image.color = renderer->color;
        }
        engine.destroyImmediate(*renderer);
    }

    parent.setActive(true);
    return copy;
}

}  // namespace cg
