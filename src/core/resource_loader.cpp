/*
 * Finds templates and data assets by name in a process-wide store, and keeps a scene's entity
 * copies and level variants in that scene's loader. initialize fills the process registry that the
 * static lookups read; awake publishes the loader through which getPrefab and the level-variant
 * calls reach the caches. Before initialization the name lookups find nothing, while store()
 * throws. The caches hold weak references, so an object destroyed in the scene simply reads as
 * absent.
 */
#include "core/resource_loader.h"

#include <algorithm>

#include "core/entity.h"
#include "core/entity_attachment.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(ResourceLoader)

namespace {

// The keyword map shares ownership of its assets with the store, so initialize and shutdown
// replace or drop both together.
struct ProcessRegistry {
    std::unique_ptr<ContentStore> store;
    ResourceLoader::KeyWordMap keyWords;
};

ProcessRegistry& registry() {
    static ProcessRegistry r;
    return r;
}

// Held weakly, so a loader that is gone reads as nullptr instead of leaving a dangling pointer.
Weak<ResourceLoader>& single() {
    static Weak<ResourceLoader> s;
    return s;
}

// Entity templates must carry their own name; helper templates ("_...") are left alone.
void warnMisnamedEntities(const ContentStore& store) {
    for (const Template* t : store.templates()) {
        if (t->name().starts_with('_')) continue;
        const Entity* e = t->component<Entity>();
        if (e && e->PrefabName() != t->name())
            log::warn("PrefabName不对: {}__{}", e->PrefabName(), t->name());
    }
}

// Indexes the keyword assets by word. An empty word costs only a warning and is left out, but a
// repeated word throws, since the map can hold one asset per word.
ResourceLoader::KeyWordMap collectKeyWords(const ContentStore& store) {
    ResourceLoader::KeyWordMap keyWords;
    for (const auto& asset : store.assets()) {
        auto keyWord = std::dynamic_pointer_cast<KeyWord>(asset);
        if (!keyWord) continue;
        if (keyWord->word.empty()) {
            log::warn("KeyWord的word为空: {}", keyWord->assetName());
            continue;
        }
        // On a clash emplace keeps the earlier entry and returns it, which lets the error name
        // both assets.
        auto [it, added] = keyWords.emplace(keyWord->word, keyWord);
        if (!added)
            throw GameError("关键词重复: " + keyWord->word + " (" + it->second->assetName() + ", " +
                            keyWord->assetName() + ")");
    }
    return keyWords;
}

}  // namespace

void ResourceLoader::nameAttachments(const Template& t, GameObject& prototype) {
    if (!t.isUnder(kEntityAttachmentFolder)) return;
    std::vector<EntityAttachment*> onRoot = prototype.getBehaviours<EntityAttachment>();
    // Attachments on the root end the naming here; deeper ones then keep the names they have.
    if (!onRoot.empty()) {
        for (EntityAttachment* a : onRoot) a->setPrefabName(t.name());
        return;
    }
    // For a template Aura whose child object Ring carries the attachment, the name becomes
    // "Aura*Ring".
    for (EntityAttachment* a : prototype.getBehavioursInChildren<EntityAttachment>(true))
        a->setPrefabName(t.name() + "*" + a->gameObject().name());
}

void ResourceLoader::initialize(const ClassRegistry& classes,
                                const std::vector<std::filesystem::path>& directories) {
    auto store = std::make_unique<ContentStore>(classes);
    store->loadOrThrow(directories);
    initialize(std::move(store));
}

void ResourceLoader::initialize(std::unique_ptr<ContentStore> store) {
    if (!store) throw GameError("ResourceLoader needs a content store");
    // The keywords are collected before the registry is touched, so a duplicate word throws with
    // any earlier store and map still in place.
    ResourceLoader::KeyWordMap keyWords = collectKeyWords(*store);
    warnMisnamedEntities(*store);
    ProcessRegistry& r = registry();
    // The old map releases its assets before the old store is destroyed, the same order as in
    // shutdown.
    r.keyWords = std::move(keyWords);
    r.store = std::move(store);
}

void ResourceLoader::shutdown() {
    ProcessRegistry& r = registry();
    r.keyWords.clear();
    r.store.reset();
}

bool ResourceLoader::isInitialized() {
    return registry().store != nullptr;
}

ContentStore& ResourceLoader::store() {
    if (!registry().store) throw GameError("the content has not been loaded");
    return *registry().store;
}

ResourceLoader* ResourceLoader::Single() {
    return single().get();
}

void ResourceLoader::describe(ClassBuilder<ResourceLoader>& c) {
    c.field("oneUpLevelPreafabsCacheTrans", &ResourceLoader::oneUpLevelPreafabsCacheTrans);
}

// The loader that woke last is the one Single() returns. Switching the cache node off here also
// covers an existing child of that name, which EntityPrefabsCacheTrans() takes over without
// changing its state.
void ResourceLoader::awake() {
    single() = this;
    EntityPrefabsCacheTrans().setActive(false);
}

void ResourceLoader::onDestroy() {
    // Another loader may have woken in the meantime; clearing unconditionally would drop its
    // registration.
    if (single().get() == this) single().reset();
}

GameObject& ResourceLoader::EntityPrefabsCacheTrans() {
    // Also true when a node used earlier has been destroyed; it is then looked up or made again.
    if (!entityPrefabsCacheTrans) {
        GameObject* node = gameObject().findChild(kEntityPrefabsCacheName);
        if (!node) {
            node = &gameObject().createChild(std::string(kEntityPrefabsCacheName));
            node->setActive(false);
        }
        entityPrefabsCacheTrans = node;
    }
    return *entityPrefabsCacheTrans;
}

// Uses the authored node if there is one, then a child with the default name, and only then makes
// a new node. Only a new node is switched off; the other two keep their state.
GameObject& ResourceLoader::levelVariantNode() {
    if (!oneUpLevelPreafabsCacheTrans) {
        GameObject* node = gameObject().findChild(kOneUpLevelPrefabsCacheName);
        if (!node) {
            node = &gameObject().createChild(std::string(kOneUpLevelPrefabsCacheName));
            node->setActive(false);
        }
        oneUpLevelPreafabsCacheTrans = node;
    }
    return *oneUpLevelPreafabsCacheTrans;
}

bool ResourceLoader::containsPrefab(std::string_view prefabName) {
    return getPrefabNoWarning(prefabName) != nullptr;
}

const Template* ResourceLoader::getPrefabNoWarning(std::string_view prefabName) {
    return isInitialized() ? registry().store->findTemplate(prefabName) : nullptr;
}

std::shared_ptr<Asset> ResourceLoader::getDataAsset(std::string_view soName) {
    return isInitialized() ? registry().store->findAsset(soName) : nullptr;
}

const ResourceLoader::KeyWordMap& ResourceLoader::KeyWords() {
    return registry().keyWords;
}

PrefabSource ResourceLoader::getPrefab(std::string_view prefabName) {
    const Template* t = getPrefabNoWarning(prefabName);
    if (!t) {
        log::warn("{}", prefabName);
        return {};
    }
    ResourceLoader* loader = Single();
    if (!loader || !t->component<Entity>()) return PrefabSource::stored(*t);
    // The first request for a name creates an empty slot. A slot whose copy was destroyed also
    // tests as empty, so either case clones the stored template afresh under the inactive node.
    Weak<GameObject>& cached = loader->entityPrefabsCache[t->name()];
    if (!cached) cached = &t->instantiate(loader->EntityPrefabsCacheTrans());
    return PrefabSource::workingCopy(*t, *cached);
}

void ResourceLoader::AddToOneUpLevelPrefabsCache(Entity& ins) {
    ResourceLoader* loader = Single();
    if (!loader) throw GameError("当前场景没有ResourceLoader, 不能缓存等级预制体: " + ins.PrefabName());
    GameObject& object = ins.gameObject();
    // A stored template's prototype, or a working copy of one, is what others instantiate from.
    if (Template::ofPrototype(&object) || object.isChildOf(loader->EntityPrefabsCacheTrans()))
        throw GameError("不能把硬盘里的加进去");
    // A piece with PrefabName Knight at level 2 goes into slot ["Knight"][2]. Adding the same
    // object again is accepted, and a slot whose variant was destroyed can be filled anew.
    Weak<Entity>& slot = loader->oneUpLevelPrefabs[ins.PrefabName()][ins.Level()];
    if (slot && slot.get() != &ins)
        throw GameError("等级预制体已缓存过: " + ins.PrefabName() + " Lv" + std::to_string(ins.Level()));
    // The object is moved only after every check has passed, so a refused one stays where it was.
    object.setParent(&loader->levelVariantNode(), false);
    slot = &ins;
}

Entity* ResourceLoader::getOneUpLevelPrefab(std::string_view oneLevelPrefabName, int needLevel) {
    ResourceLoader* loader = Single();
    if (!loader) return nullptr;
    // Searching with find, not operator[], keeps a miss from leaving empty slots in the maps.
    auto byName = loader->oneUpLevelPrefabs.find(std::string(oneLevelPrefabName));
    if (byName == loader->oneUpLevelPrefabs.end()) return nullptr;
    auto byLevel = byName->second.find(needLevel);
    return byLevel == byName->second.end() ? nullptr : byLevel->second.get();
}

GameObject* ResourceLoader::OneUpLevelPrefabsCacheTrans() {
    ResourceLoader* loader = Single();
    return loader ? &loader->levelVariantNode() : nullptr;
}

// "A/B/Slime" gives "A/B" and "Slime"; a path without a slash gives an empty folder and the whole
// path as name. Both views point into the caller's text, which must outlive them.
std::pair<std::string_view, std::string_view> ResourceLoader::splitPath(std::string_view path) {
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {std::string_view(), path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Compares addresses, not names, against the assets listed for the folder, and walks that list on
// every call. store() throws without content, but getResource calls this only after a lookup has
// found the asset.
bool ResourceLoader::assetUnder(const Asset& asset, std::string_view folder) {
    auto all = store().assetsUnder(folder);
    return std::any_of(all.begin(), all.end(), [&](const auto& a) { return a.get() == &asset; });
}

}  // namespace cg
