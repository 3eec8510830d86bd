/*
 * Copies a tree of objects in two passes that share one Cloner. The first pass builds the objects
 * and default behaviours and records each original with its copy in the map. The second fills in
 * the declared fields, using the map to redirect references. The instantiate functions attach the
 * finished copy to a parent or a scene.
 */
#include "platform/clone.h"

#include <cstring>
#include <typeinfo>

#include "platform/clone_map.h"
#include "platform/scene.h"

namespace cg {
namespace {

struct Cloner {
    CloneMap map;
    std::vector<std::pair<const Behaviour*, Behaviour*>> behaviours;

    void copyStructure(const GameObject& from, GameObject& to) {
        map.add(from, to);
        to.reserve(from.childCount(), from.behaviours().size());
        to.setLocalPosition(from.localPosition());
        to.setLocalScale(from.localScale());
        to.setLocalRotation(from.localRotation());
        if (!from.activeSelf()) to.setActive(false);
        for (const auto& b : from.behaviours()) {
            std::unique_ptr<Behaviour> copy = b->classInfo().create();
            const Behaviour& made = *copy;
            const Behaviour& original = *b;
            // A class without CG_CLASS inherits classInfo() from its base, so create() would make
            // a base object. The type check stops that before fields are copied by offsets that
            // hold for one exact class only.
            if (typeid(made) != typeid(original))
                throw GameError("cannot clone a behaviour of class " + std::string(typeid(original).name()) +
                                ": it does not declare itself with CG_CLASS");
            copy->setEnabled(b->enabled());
            Behaviour& added = to.addBehaviour(std::move(copy));
            map.add(*b, added);
            behaviours.emplace_back(b.get(), &added);
        }
        for (std::size_t i = 0; i < from.childCount(); ++i) {
            const GameObject& child = from.child(i);
            copyStructure(child, to.addChild(std::make_unique<GameObject>(child.name())));
        }
    }

    // Must run after the whole structure is copied: a field may refer to an object visited later,
    // such as a next sibling, and its copy has to be in the map by then.
    void copyFields() {
        for (auto& [from, to] : behaviours) {
            const auto* source = reinterpret_cast<const unsigned char*>(static_cast<const Object*>(from));
            auto* target = reinterpret_cast<unsigned char*>(static_cast<Object*>(to));
            for (const ClassInfo::FieldCopy& f : from->classInfo().fieldCopies(*from)) {
                // A nonzero size is a run of plain bytes, possibly several merged fields; the
                // others go through their kind, which receives the map for references.
                if (f.plainSize)
                    std::memcpy(target + f.offset, source + f.offset, f.plainSize);
                else
                    f.kind->copy(target + f.offset, source + f.offset, &map);
            }
        }
    }
};

}  // namespace

std::unique_ptr<GameObject> cloneTree(const GameObject& source) {
    // The working lists are kept between clones (their capacity is the point); a clone started
    // while another one runs (from a constructor, say) uses lists of its own.
    static Cloner shared;
    static bool busy = false;
    Cloner own;
    Cloner& cloner = busy ? own : shared;
    bool wasBusy = busy;
    busy = true;
    // Cleans up on a throw as well, so the shared lists never keep pointers from a failed clone.
    // Restoring wasBusy instead of false matters for nesting: an inner clone leaves busy true for
    // the outer one still running.
    struct Release {
        Cloner& cloner;
        bool wasBusy;
        ~Release() {
            cloner.map.clear();
            cloner.behaviours.clear();
            busy = wasBusy;
        }
    } release{cloner, wasBusy};
    auto root = std::make_unique<GameObject>(source.name());
    cloner.copyStructure(source, *root);
    cloner.copyFields();
    return root;
}

GameObject& instantiate(const GameObject& source, GameObject& parent) {
    // The copy is complete before the parent changes, so a failed clone adds nothing and an object
    // can be cloned into itself.
    return parent.addChild(cloneTree(source));
}

GameObject& instantiate(const GameObject& source, Scene& scene) {
    return scene.add(cloneTree(source));
}

}  // namespace cg
