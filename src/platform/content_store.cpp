/*
 * Loads content directories into named templates and data assets, then answers lookups over them.
 * One Loader works in fixed phases: index the files, parse them, create the assets, fill them,
 * build the templates, run the deferred checks, publish the lists and call onLoaded. The order
 * lets a reference by name find its target whatever the file order. Problems are collected in the
 * store and loading goes on; a broken file keeps its entry, so references to it are not reported
 * as missing names.
 */
#include "platform/content_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/behaviour.h"
#include "platform/clone.h"
#include "platform/content_reader.h"
#include "platform/field_kind.h"
#include "platform/files.h"
#include "platform/json_depth.h"
#include "platform/log.h"

namespace cg {

namespace fs = std::filesystem;

// One content file. `templ` is made while indexing, so others can point at a template before it is
// built; `asset` stays null when the file or its class cannot be used. `isTemplate` tells which of
// the two applies.
struct ContentStore::Entry {
    // Building means the template's JSON is being read right now; meeting it again in that state
    // means it contains itself.
    enum class State { Pending, Building, Built };
    std::string name;
    std::string file;    // as shown in messages
    std::string folder;  // relative to its content directory, '/'-separated
    fs::path path;
    bool isTemplate = false;
    // Set when the file cannot be read or parsed, or when no asset could be created from it. A
    // problem in a single field does not set it.
    bool broken = false;
    std::optional<Json> doc;  // while loading
    std::unique_ptr<Template> templ;
    std::shared_ptr<Asset> asset;
    State state = State::Pending;
};

namespace {
// "Abilities/Attack: what", or just "what" at the root.
std::string at(const std::string& objectPath, std::string_view what) {
    return objectPath.empty() ? std::string(what) : objectPath + ": " + std::string(what);
}

std::string parseMessage(const std::exception& e) {
    std::string m = e.what();
    if (m.starts_with("[json.exception.")) {
        auto close = m.find("] ");
        if (close != std::string::npos) m = m.substr(close + 2);
    }
    return m;
}
}  // namespace

// Loads one set of directories into the store; lives for the duration of load().
class ContentStore::Loader {
  public:
    explicit Loader(ContentStore& store) : store_(store) {}

    void run(const std::vector<fs::path>& directories) {
        for (const fs::path& dir : directories) index(dir);
        for (auto& e : store_.entries_) parse(*e);
        // Two passes over the assets: every asset object exists before the first field is read, so
        // A can refer to B and B to A.
        for (auto& e : store_.entries_)
            if (!e->isTemplate) createAsset(*e);
        for (auto& e : store_.entries_)
            if (!e->isTemplate) fillAsset(*e);
        // Building one template may first build others that it contains, so the entries are not
        // necessarily finished in this order; those already done return at once.
        for (auto& e : store_.entries_)
            if (e->isTemplate) buildTemplate(*e);
        // The readers that deferred these checks no longer exist, so a check's closure must not
        // use its reader.
        for (auto& check : checks_) {
            try {
                check.run();
            } catch (const std::exception& ex) {
                store_.problems_.emplace_back(check.file, check.field, ex.what());
            }
        }
        // Templates are listed even when broken; an asset that could not be created is left out.
        for (auto& e : store_.entries_) {
            if (e->isTemplate) {
                store_.templates_.push_back(e->templ.get());
            } else if (e->asset) {
                store_.assets_.push_back(e->asset);
            }
        }
        // Runs after all fields are read and all checks are done, so onLoaded can look at other
        // assets. The file for a message is found through the asset's name, which createAsset took
        // from the entry.
        for (auto& a : store_.assets_) {
            try {
                a->onLoaded();
            } catch (const std::exception& ex) {
                store_.problems_.emplace_back(store_.byName_.at(a->assetName())->file, "", ex.what());
            }
        }
        // The documents are kept until here because a template's JSON may be read late, when
        // another template asks for it.
        for (auto& e : store_.entries_) e->doc.reset();
    }

    void problem(const std::string& file, std::string message) {
        store_.problems_.emplace_back(file, "", std::move(message));
    }

    // Lookups by name for the readers.
    Entry& entryNamed(std::string_view name, bool wantTemplate) {
        auto it = store_.byName_.find(std::string(name));
        if (it == store_.byName_.end())
            throw GameError(std::string(wantTemplate ? "no template named " : "no data asset named ") +
                            std::string(name));
        Entry& e = *it->second;
        // Templates and assets share one set of names, so a name of the wrong kind gets its own
        // message instead of being called missing.
        if (e.isTemplate != wantTemplate)
            throw GameError(std::string(name) + (e.isTemplate ? " is a template, not a data asset"
                                                              : " is a data asset, not a template"));
        return e;
    }

    // A check with the file and field path taken when it was deferred, so that a late failure is
    // still reported at the field that asked for it.
    struct Check {
        std::string file;
        std::string field;
        std::function<void()> run;
    };
    std::vector<Check> checks_;
    const ClassRegistry& classes() const { return store_.classes_; }

    void buildTemplate(Entry& e);

  private:
    class Reader;
    void index(const fs::path& dir);
    void parse(Entry& e);
    void createAsset(Entry& e);
    void fillAsset(Entry& e);
    void readNode(const Json& node, GameObject& object, const std::string& path, Reader& r, int depth);
    void readComponent(const Json& c, GameObject& object, const std::string& componentPlace,
                       const std::string& path, Reader& r, bool overrideExisting);
    void readChildren(const Json& list, GameObject& object, const std::string& path, Reader& r, int depth);
    static constexpr int kMaxDepth = 100;  // levels of children, and of templates inside templates
    // A copy of the named template's prototype for an instance inside `r`'s template; nullptr
    // when it cannot be had (a problem is recorded).
    std::unique_ptr<GameObject> instanceOf(const Json& name, Reader& r, const std::string& place);

    ContentStore& store_;
    // How many nested instanceOf() calls are building a template at the moment. It lives in the
    // loader because each template being built has its own Reader.
    int buildDepth_ = 0;
};

// Reads one entry. Names are looked up through the loader, references by path wait in `refs_`
// until resolve() gets the finished root, and checks are handed to the loader because they must
// outlast the reader.
class ContentStore::Loader::Reader final : public ContentReader {
  public:
    Reader(Loader& loader, Entry& entry, bool inTemplate)
        : ContentReader(entry.file, loader.store_.problems_),
          loader_(loader),
          entry_(entry),
          inTemplate_(inTemplate) {}

    // The template may not be built yet, but its address can be kept: Template objects are made
    // while indexing, and no entry is replaced after that phase.
    const Template* templateNamed(std::string_view name) override {
        return loader_.entryNamed(name, true).templ.get();
    }
    // The store owns its assets; references read from content do not, so that assets may refer
    // to one another in a loop without keeping each other alive.
    std::shared_ptr<Asset> assetNamed(std::string_view name) override {
        Asset* a = loader_.entryNamed(name, false).asset.get();
        // An aliasing shared_ptr with an empty owner: it points at the asset but its use count is
        // 0. It is valid only while an owning pointer, such as the one in the entry, exists.
        return a ? std::shared_ptr<Asset>(std::shared_ptr<Asset>(), a) : nullptr;
    }
    void deferReference(std::string path, std::function<void(GameObject&)> assign) override {
        if (!inTemplate_) throw GameError("a data asset cannot refer to objects by path");
        refs_.push_back({place(), std::move(path), std::move(assign)});
    }
    void deferCheck(std::function<void()> check) override {
        loader_.checks_.push_back({entry_.file, fieldPath(), std::move(check)});
    }
    const ClassRegistry& classes() const override { return loader_.classes(); }

    // Call it once every child has been made. Assignments run in the order they were deferred, and
    // a failed one does not stop the rest.
    void resolve(GameObject& root) {
        for (auto& ref : refs_) {
            GameObject* target = root.find(ref.path);
            if (!target) {
                problemAt(ref.at, "no object at \"" + ref.path + "\" in this template");
                continue;
            }
            try {
                ref.assign(*target);
            } catch (const std::exception& e) {
                problemAt(ref.at, e.what());
            }
        }
        refs_.clear();
    }
    // For checks of the node structure, outside any field.
    void problemAtPlace(const std::string& place, std::string message) {
        problemAt(Place{place}, std::move(message));
    }

  private:
    struct Ref {
        Place at;
        std::string path;
        std::function<void(GameObject&)> assign;
    };
    Loader& loader_;
    Entry& entry_;
    bool inTemplate_;
    std::vector<Ref> refs_;
};

// Enters the .json files of one directory by name. Directories are indexed in the order given,
// which is what lets a later one take over an earlier one's names.
void ContentStore::Loader::index(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        // The absolute path: a relative one says nothing when the program runs elsewhere.
        fs::path tried = fs::absolute(dir, ec);
        problem((ec ? dir : tried).generic_string(),
                "content directory not found; give the game's content with --content DIR "
                "(the content/ folder of the game)");
        return;
    }
    std::vector<fs::path> found;
    auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
    // A failed listing step ends the walk and is reported below, but the files found until then
    // are still indexed.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.filename().string().starts_with('.')) {
            // A hidden directory is not entered at all; a hidden file is just passed over.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec) && p.extension() == ".json") found.push_back(fs::relative(p, dir, ec));
    }
    if (ec) problem(dir.generic_string(), "cannot list the directory: " + ec.message());
    // Directory iteration has no specified order. Sorting fixes the order of entries, and with it
    // the order of problems and lists, and which of two files with the same name is kept.
    std::sort(found.begin(), found.end());

    std::unordered_map<std::string, std::string> seenHere;  // name -> file, within this directory
    for (const fs::path& rel : found) {
        std::string file = (dir / rel).generic_string();
        std::string top = rel.begin()->string();
        // The first part of the relative path decides the kind. For a file lying directly in `dir`
        // that part is its own file name, so it is rejected below.
        bool isTemplate = top == kTemplateFolder;
        if (!isTemplate && top != kAssetFolder) {
            problem(file, "a content file belongs under " + std::string(kTemplateFolder) + "/ or " +
                              std::string(kAssetFolder) + "/");
            continue;
        }
        std::string name = rel.stem().string();
        // Only the file name without its extension counts, so two files clash even from different
        // subfolders, or when one is a template and the other an asset. The first in sorted order
        // stays.
        if (auto [seen, inserted] = seenHere.emplace(name, file); !inserted) {
            problem(file, "the name " + name + " is used twice: also by " + seen->second);
            continue;
        }
        auto entry = std::make_unique<Entry>();
        entry->name = name;
        entry->file = file;
        entry->folder = rel.parent_path().generic_string();
        entry->path = dir / rel;
        entry->isTemplate = isTemplate;
        if (isTemplate) entry->templ = std::make_unique<Template>(name, file, entry->folder);
        if (auto old = store_.byName_.find(name); old != store_.byName_.end()) {
            // A later directory replaces the file of that name where it stood.
            for (auto& slot : store_.entries_)
                if (slot.get() == old->second) {
                    // The new file may even be of the other kind. The assignment destroys the old
                    // Entry, so the raw pointer in `byName_` has to be renewed right after it.
                    slot = std::move(entry);
                    old->second = slot.get();
                    break;
                }
        } else {
            store_.byName_.emplace(name, entry.get());
            store_.entries_.push_back(std::move(entry));
        }
    }
}

void ContentStore::Loader::parse(Entry& e) {
    std::optional<std::string> text = files::read(e.path);
    if (!text) {
        problem(e.file, "cannot read the file");
        e.broken = true;
    } else {
        try {
            e.doc = parseJsonWithin<Json>(*text, true);
        } catch (const std::exception& ex) {
            problem(e.file, "malformed JSON: " + parseMessage(ex));
            e.broken = true;
        }
    }
    // Only reading and parsing decide this flag; problems that buildTemplate finds later leave it
    // as it is.
    if (e.templ) e.templ->broken_ = e.broken;
}

void ContentStore::Loader::createAsset(Entry& e) {
    if (e.broken) return;
    const Json& doc = *e.doc;
    // Failure is assumed first: each early return below leaves the entry broken, so fillAsset
    // skips it. Only the last line clears the flag.
    e.broken = true;
    // member() gives null for a document that is not an object, so it can be called before the
    // check on the next line.
    const Json* cls = content_json::member(doc, "class");
    if (!doc.is_object()) return problem(e.file, "a data asset is a JSON object {\"class\": ..., fields...}");
    if (!cls || !cls->is_string())
        return problem(e.file, "a data asset needs \"class\": the name of its class");
    const std::string& className = cls->get_ref<const std::string&>();
    const ClassInfo* info = classes().find(className);
    if (!info) return problem(e.file, "unknown class \"" + className + "\"");
    if (!info->isA(Asset::staticClass()))
        return problem(e.file, "class " + className + " is not a data asset class");
    if (info->isAbstract()) return problem(e.file, "class " + className + " is abstract");
    try {
        // The isA() check above makes this downcast valid. Ownership passes from the unique_ptr to
        // the entry's shared_ptr.
        e.asset.reset(static_cast<Asset*>(info->createObject().release()));
    } catch (const std::exception& ex) {
        return problem(e.file, ex.what());
    }
    e.asset->assetName_ = e.name;
    e.broken = false;
}

void ContentStore::Loader::fillAsset(Entry& e) {
    if (e.broken) return;
    Reader r(*this, e, false);
    const ClassInfo& info = e.asset->classInfo();
    Object* owner = e.asset.get();
    // The class name is the outer path segment: for a class Card, a bad "power" is reported at
    // "Card.power". Each key has its own within(), so one bad field does not keep the others from
    // being read.
    r.within(info.name(), [&] {
        for (auto it = e.doc->begin(); it != e.doc->end(); ++it) {
            if (it.key() == "class") continue;
            r.within(it.key(), [&] {
                const FieldInfo* f = info.findField(it.key());
                if (!f) throw GameError(std::string(info.name()) + " has no field \"" + it.key() + "\"");
                f->readFromContent(owner, it.value(), r);
            });
        }
        // Runs even when some fields failed, so a check may meet fields that were not read.
        info.runChecks(*owner, r);
    });
}

// Builds the prototype at most once. run() calls it for each template, and instanceOf() calls it
// recursively for a template used inside another, whichever comes first.
void ContentStore::Loader::buildTemplate(Entry& e) {
    if (e.state != Entry::State::Pending) return;
    e.state = Entry::State::Building;
    if (!e.broken) {
        const Json& doc = *e.doc;
        Reader r(*this, e, true);
        if (!doc.is_object()) {
            r.problem("a template is a JSON object {\"components\": [...], \"children\": [...]}");
        } else {
            std::unique_ptr<GameObject> root;
            // A root that names a base template starts as a copy of it, and the file's own keys
            // then change that copy. If the base cannot be had, an empty root takes its place, so
            // the rest of the file is still read and its problems reported.
            if (const Json* base = content_json::member(doc, "template"))
                root = instanceOf(*base, r, "template");
            if (!root) root = std::make_unique<GameObject>(e.name);
            GameObject& top = *root;
            e.templ->setPrototype(std::move(root));
            readNode(doc, top, "", r, 0);
            // References by path have to wait until the whole tree is there, since a field may
            // name an object further down the file. The finishers come after that and so see the
            // references already set.
            r.resolve(top);
            for (const ClassRegistry::TemplateFinisher& finish : store_.classes_.templateFinishers()) {
                try {
                    finish(*e.templ, top);
                } catch (const std::exception& ex) {
                    r.problem(ex.what());
                }
            }
        }
    }
    // Set after a failure too, so a template with problems is not read, and its problems not
    // reported, a second time.
    e.state = Entry::State::Built;
}

// Makes sure the named template is built, then copies it. On any problem the caller gets nullptr
// and carries on with an empty object.
std::unique_ptr<GameObject> ContentStore::Loader::instanceOf(const Json& name, Reader& r,
                                                             const std::string& place) {
    if (!name.is_string()) {
        r.problemAtPlace(place, "expected a template name, got " + content_json::describe(name));
        return nullptr;
    }
    Entry* target = nullptr;
    try {
        target = &entryNamed(name.get_ref<const std::string&>(), true);
    } catch (const GameError& ex) {
        r.problemAtPlace(place, ex.what());
        return nullptr;
    }
    // The target is being built further up the call stack. If A contains B and B contains A, then
    // building A starts B, which finds A in state Building and is refused the instance.
    if (target->state == Entry::State::Building) {
        r.problemAtPlace(place, "template " + target->name + " contains itself");
        return nullptr;
    }
    // Bounds the recursion through buildTemplate: with a limit of 100, a hundred nested calls are
    // let through and the next one is refused.
    if (buildDepth_ >= kMaxDepth) {
        r.problemAtPlace(place,
                         "templates nested in one another more than " + std::to_string(kMaxDepth) + " deep");
        return nullptr;
    }
    ++buildDepth_;
    buildTemplate(*target);
    --buildDepth_;
    try {
        // Each use gets its own copy, so keys applied to one instance do not change the prototype
        // or other instances.
        return cloneTree(target->templ->root());
    } catch (const std::exception& ex) {
        r.problemAtPlace(place, ex.what());
        return nullptr;
    }
}

// Applies the keys of one JSON object to `object`, which is either new or a copy of a template.
// `path` is the chain of object names below the root, empty for the root itself, and `depth` is 0
// there. An unusable key is reported and the next one is read.
void ContentStore::Loader::readNode(const Json& node, GameObject& object, const std::string& path, Reader& r,
                                    int depth) {
    bool isRoot = depth == 0;
    // In an instance, a listed component changes the one of that class that came with the
    // template, instead of adding another.
    bool isInstance = content_json::member(node, "template") != nullptr;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        std::string place = at(path, key);
        // For a child there is nothing to do here: readChildren has set the name already, because
        // the path depends on it.
        if (key == "name") {
            if (isRoot)
                r.problemAtPlace(place,
                                 "the root takes the template's name (its file name); leave \"name\" out");
        } else if (key == "template") {
            // handled by whoever made the object
        } else if (key == "active") {
            r.within(place, [&] { object.setActive(detail::readBool(value)); });
        } else if (key == "position") {
            r.within(place, [&] { object.setLocalPosition(detail::readVec3(value)); });
        } else if (key == "scale") {
            r.within(place, [&] {
                Vec3 s = detail::readVec3(value);
                // With two numbers the z scale becomes 1: [2, 3] gives (2, 3, 1). A z of 0 would
                // flatten the object.
                if (value.size() == 2) s.z = 1;
                object.setLocalScale(s);
            });
        } else if (key == "rotation") {
            r.within(place, [&] { object.setLocalRotation(static_cast<float>(detail::readNumber(value))); });
        } else if (key == "components") {
            if (!value.is_array()) {
                r.problemAtPlace(place,
                                 "expected a list of components, got " + content_json::describe(value));
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i)
                readComponent(value[i], object, at(path, indexedSegment("components", i)), path, r,
                              isInstance);
        } else if (key == "children") {
            if (!value.is_array()) {
                r.problemAtPlace(place, "expected a list of children, got " + content_json::describe(value));
                continue;
            }
            // Bounds the recursion between readNode and readChildren. Objects at depth 0 to 99 may
            // have children, so depth 100 is the deepest level a file can reach; each template
            // file counts from 0 again.
            if (depth >= kMaxDepth) {
                r.problemAtPlace(place,
                                 "children nested more than " + std::to_string(kMaxDepth) + " levels deep");
                continue;
            }
            readChildren(value, object, path, r, depth + 1);
        } else {
            r.problemAtPlace(place,
                             "unknown key \"" + key +
                                 "\" (an object has name, active, position, rotation, scale, components, "
                                 "children, template)");
        }
    }
}

// Adds one component, or changes an existing one when `overrideExisting` is set. `componentPlace`
// names the list position, for problems found before the class is known to be usable; after that,
// problems are reported under the class name.
void ContentStore::Loader::readComponent(const Json& c, GameObject& object, const std::string& componentPlace,
                                         const std::string& path, Reader& r, bool overrideExisting) {
    const Json* cls = content_json::member(c, "class");
    if (!c.is_object() || !cls || !cls->is_string()) {
        r.problemAtPlace(componentPlace, "a component is an object {\"class\": name, fields...}");
        return;
    }
    const std::string& className = cls->get_ref<const std::string&>();
    const ClassInfo* info = classes().find(className);
    if (!info) return r.problemAtPlace(componentPlace, "unknown class \"" + className + "\"");
    if (!info->isA(Behaviour::staticClass()))
        return r.problemAtPlace(componentPlace, "class " + className + " is not a component class");
    Behaviour* target = nullptr;
    // Takes the first component of exactly this class; a derived class does not match. Two entries
    // of one class in an instance's list therefore both change the same component, while in a
    // plain object each entry adds its own.
    if (overrideExisting)
        for (const auto& b : object.behaviours())
            if (&b->classInfo() == info) {
                target = b.get();
                break;
            }
    // An existing component is changed in place, and fields the file does not list keep the
    // template's values. Only a new one needs a class that can be created.
    if (!target) {
        if (info->isAbstract())
            return r.problemAtPlace(componentPlace, "class " + className + " is abstract");
        try {
            target = &object.addBehaviour(info->create());
        } catch (const std::exception& ex) {
            return r.problemAtPlace(componentPlace, ex.what());
        }
    }
    Object* owner = target;
    // Object path and class name form a single segment, so that a field below it reads
    // "Abilities/Attack: Attack.damage".
    r.within(at(path, className), [&] {
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "class") continue;
            r.within(key, [&] {
                // The enabled flag is set through the Behaviour itself, so the key is taken before
                // the lookup among the declared fields.
                if (key == "enabled") {
                    target->setEnabled(detail::readBool(it.value()));
                    return;
                }
                const FieldInfo* f = info->findField(key);
                if (!f) throw GameError(className + " has no field \"" + key + "\"");
                f->readFromContent(owner, it.value(), r);
            });
        }
        // Runs for changed components as well, so new values are checked together with those kept
        // from the template.
        info->runChecks(*owner, r);
    });
}

// Makes each child, names it, attaches it and only then reads its keys. `depth` is the level of
// the children, not of `object`. A bad element is reported and skipped.
void ContentStore::Loader::readChildren(const Json& list, GameObject& object, const std::string& path,
                                        Reader& r, int depth) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& child = list[i];
        std::string place = at(path, indexedSegment("children", i));
        if (!child.is_object()) {
            r.problemAtPlace(place, "a child is an object {\"name\": ..., ...}");
            continue;
        }
        std::optional<std::string> name;
        if (const Json* n = content_json::member(child, "name")) {
            if (n->is_string())
                name = n->get<std::string>();
            else
                r.problemAtPlace(place, "expected a text in \"name\", got " + content_json::describe(*n));
        }
        std::unique_ptr<GameObject> made;
        if (const Json* t = content_json::member(child, "template")) {
            made = instanceOf(*t, r, place + ".template");
            // An instance without a name takes its template's name. This also holds when the
            // instance could not be made, so paths through the child stay the same.
            if (!name && t->is_string()) name = t->get<std::string>();
        }
        // Either a plain child or a failed instance. In the second case the problem is recorded
        // already, and the empty object lets the child's own keys still be read.
        if (!made) made = std::make_unique<GameObject>();
        if (name) made->setName(*name);
        GameObject& added = object.addChild(std::move(made));
        // The path uses the name the object has after being added: a child "Attack" of "Abilities"
        // gets "Abilities/Attack", and a child of the root just its name.
        readNode(child, added, path.empty() ? added.name() : path + "/" + added.name(), r, depth);
    }
}

ContentStore::ContentStore(const ClassRegistry& classes) : classes_(classes) {}

ContentStore::~ContentStore() {
    // Templates first: their prototypes hold references to data assets.
    templates_.clear();
    // The entries keep their assets for now; those are released when the members are destroyed,
    // after this body.
    for (auto& e : entries_) e->templ.reset();
}

// The flag is set before the run, so a second call throws even if the first one found problems.
// False means at least one problem was recorded; whatever could be built is still there to look
// up.
bool ContentStore::load(const std::vector<fs::path>& directories) {
    if (loaded_) throw GameError("content is loaded once per store");
    loaded_ = true;
    Loader loader(*this);
    loader.run(directories);
    return problems_.empty();
}

// Logs every problem, but throws only a copy of the first.
void ContentStore::loadOrThrow(const std::vector<fs::path>& directories) {
    if (load(directories)) return;
    for (const ContentError& p : problems_) log::error("{}", p.what());
    throw problems_.front();
}

// Null for an unknown name and for the name of an asset. A template with a broken file is still
// returned.
const Template* ContentStore::findTemplate(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it != byName_.end() && it->second->isTemplate ? it->second->templ.get() : nullptr;
}

std::shared_ptr<Asset> ContentStore::findAsset(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it != byName_.end() && !it->second->isTemplate ? it->second->asset : nullptr;
}

// Compares addresses, so another asset that merely has the same name does not count as stored.
bool ContentStore::isStored(const Asset& asset) const {
    auto it = byName_.find(asset.assetName());
    return it != byName_.end() && it->second->asset.get() == &asset;
}

std::vector<const Template*> ContentStore::templatesUnder(std::string_view folder) const {
    std::vector<const Template*> out;
    for (const Template* t : templates_)
        if (t->isUnder(folder)) out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<Asset>> ContentStore::assetsUnder(std::string_view folder) const {
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& e : entries_) {
        if (e->isTemplate || !e->asset) continue;
        // Matches whole folder names: for "Data/Cards" (10 characters), "Data/Cards/Fire" has '/'
        // at index 10 and matches, while "Data/CardsOld" has 'O' there and does not. `folder` must
        // be given without a trailing slash.
        const std::string& f = e->folder;
        if (f.starts_with(folder) && (f.size() == folder.size() || f[folder.size()] == '/'))
            out.push_back(e->asset);
    }
    return out;
}

// Counts the files that got an entry, broken ones included. A replaced file counts once, a
// rejected one not at all.
std::size_t ContentStore::fileCount() const {
    return entries_.size();
}

}  // namespace cg
