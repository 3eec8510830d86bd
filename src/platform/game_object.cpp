/*
 * Maintains a tree of owned nodes and keeps each node's scene pointer, effective active state and
 * mask of answered operations in step with it. Adding, moving and detaching first transfer
 * ownership and update the masks, then pass the scene down, and finally refresh activation, which
 * runs the behaviours' hooks. World transforms are computed on demand through the parents. Since
 * hooks and operations may change the tree, the loops that call them go over weak references
 * collected beforehand.
 */
#include "platform/game_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine.h"
#include "platform/error.h"
#include "platform/scene.h"
#include "platform/scratch_list.h"

namespace cg {
namespace {
// A positive angle turns x towards y: (1, 0) by 90 degrees gives about (0, 1). Zero returns the
// input exactly.
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    double r = degrees * std::numbers::pi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}
// A zero scale has no inverse; the result is 0 instead of infinity or NaN.
float safeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

// Weak references to the objects of a list of owners, taken before hooks run that may change
// the list; kept inside the snapshot when there are few (nearly always).
template <typename T>
class WeakSnapshot : public InlineList<Weak<T>, 8> {
  public:
    template <typename List>
    explicit WeakSnapshot(const List& owners) {
        this->reserve(owners.size());
        for (const auto& p : owners) this->push_back(p.get());
    }
};
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// The explicit loops fix the order, which destroying a vector leaves open. This object's
// behaviours still exist while its children are being destroyed.
GameObject::~GameObject() {
    // Children first, last to first; then behaviours, last to first.
    while (!children_.empty()) children_.pop_back();
    while (!behaviours_.empty()) behaviours_.pop_back();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside a scene or under an inactive parent the effective state stays false, so no hooks
    // run.
    refreshActivation();
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
    GameObject& c = *child;
    c.parent_ = this;
    children_.push_back(std::move(child));
    // The child's mask already covers its whole subtree, so merging it once is enough.
    addReceiverBits(c.receiverMask_);
    // The scene comes before the refresh, because an object without a scene never counts as
    // active.
    c.setScene(scene_);
    c.refreshActivation();
    return c;
}

GameObject& GameObject::createChild(std::string name) {
    return addChild(std::make_unique<GameObject>(std::move(name)));
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    // The parent is tested first: a nested object in a scene has both pointers, but only its
    // parent's list owns it.
    if (parent_) return parent_->children_;
    if (scene_) return scene_->roots_;
    throw GameError("object " + name_ + " has no parent and no scene");
}

std::unique_ptr<GameObject> GameObject::detach() {
    if (!parent_ && !scene_) throw GameError("object " + name_ + " is already detached");
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    // Ownership leaves the list before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Runs after the erase, so the rebuilt mask no longer counts this subtree, and before parent_
    // is cleared.
    if (parent_) parent_->recomputeReceiverMask();
    parent_ = nullptr;
    setScene(nullptr);
    // Without a scene the state becomes inactive, so enabled behaviours get onDisable before the
    // caller receives the object.
    refreshActivation();
    return self;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // The same parent changes nothing, not even the sibling order. A detached object given nullptr
    // goes on to the error below.
    if (newParent == parent_ && (newParent || scene_)) return;
    // Such a move would make the object own itself in a cycle. isChildOf also holds for the object
    // itself, so that case is refused too.
    if (newParent && newParent->isChildOf(*this)) throw GameError("cannot move " + name_ + " under itself");
    // World values are read now, because after the move they would be computed through the new
    // parent.
    Vec3 world = position();
    float worldRotation = rotation();
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    std::unique_ptr<GameObject> self;
    if (parent_ || scene_) {
        auto& list = siblings();
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        list.erase(it);
    } else {
        throw GameError("a detached object is added with addChild or Scene::add");
    }
    if (parent_) parent_->recomputeReceiverMask();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        newParent->addReceiverBits(receiverMask_);
    } else if (targetScene)
        targetScene->roots_.push_back(std::move(self));
    setScene(targetScene);
    if (worldPositionStays) {
        setPosition(world);
        // A world rotation of 90 under a parent at 30 becomes a local 60. The local scale is not
        // adjusted, so the world scale may change.
        localRotation_ = worldRotation - (parent_ ? parent_->rotation() : 0);
    }
    // Moving between two active parents leaves the state as it was and runs no hooks.
    refreshActivation();
}

std::size_t GameObject::siblingIndex() const {
    if (!parent_ && !scene_) return 0;
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    if (!parent_ && !scene_) return;
    auto& list = siblings();
    std::size_t from = siblingIndex();
    // The list holds at least this object, so the subtraction cannot wrap; larger indexes mean the
    // last place.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the removal: moving A from 0 to 2 in A B C D gives B C A D.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::setAsLastSibling() {
    if (!parent_ && !scene_) return;
    setSiblingIndex(siblings().size() - 1);
}

GameObject* GameObject::findChild(std::string_view name) const {
    // Among children of the same name the first in sibling order wins.
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    // An empty path yields this object, and a trailing slash is ignored: "a/" finds the same child
    // as "a".
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = at->findChild(part);
        if (!at) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    // The order is scale, rotation, translation, then the parent's own transform. With scale 2,
    // rotation 90 and position (5, 5), the point (1, 0) becomes (2, 0), (0, 2) and then (5, 7).
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 turned = rotate(scaled, localRotation_);
    Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                  local.z * localScale_.z + localPosition_.z};
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    // Undoes transformPoint in reverse, so the ancestors come first: (5, 7) in that example goes
    // back through (0, 2) and (2, 0) to (1, 0).
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec2 moved{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    Vec2 turned = rotate(moved, -localRotation_);
    return {safeDivide(turned.x, localScale_.x), safeDivide(turned.y, localScale_.y),
            safeDivide(inParent.z - localPosition_.z, localScale_.z)};
}

Vec3 GameObject::position() const {
    // The local position is in the parent's space, so this object's own scale and rotation play no
    // part.
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis without regard to rotation: even under a parent turned by 90
    // degrees, x multiplies x.
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

float GameObject::rotation() const {
    // A plain sum that is not wrapped: 200 under a parent at 200 gives 400.
    return localRotation_ + (parent_ ? parent_->rotation() : 0);
}

Behaviour& GameObject::addBehaviour(std::unique_ptr<Behaviour> behaviour) {
    if (behaviour->gameObject_) throw GameError("behaviour is attached already");
    Behaviour& b = *behaviour;
    b.gameObject_ = this;
    // Attached before the hooks run, so awake can already find the behaviour on its object.
    behaviours_.push_back(std::move(behaviour));
    addReceiverBits(b.classInfo().operationMask());
    // On an inactive object the hooks wait for the refreshActivation that makes it active.
    if (activeInHierarchy_) {
        Engine::get().registerBehaviour(b);
        // Set before the call, so a refresh started inside awake does not wake the behaviour
        // twice.
        b.awoken_ = true;
        b.awake();
        // awake may have disabled or destroyed the behaviour, deactivated the object or already
        // led to onEnable, so the conditions are read afterwards.
        if (b.enabled_ && !b.enableCalled_ && activeInHierarchy_ && !b.destroyPending_) {
            b.enableCalled_ = true;
            b.onEnable();
        }
    }
    return b;
}

void GameObject::setScene(Scene* scene) {
    // Only the pointer changes here; callers run refreshActivation afterwards for the hooks.
    scene_ = scene;
    for (auto& c : children_) c->setScene(scene);
}

void GameObject::refreshActivation() {
    bool now = scene_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_) && !destroyPending_;
    bool was = activeInHierarchy_;
    // An unchanged state ends the walk, since descendants depend on this object only through that
    // state.
    if (now == was) return;
    // Stored before the hooks, so that they and any nested refresh see the new state.
    activeInHierarchy_ = now;
    {
        // Hooks may change the tree; work on weak snapshots.
        WeakSnapshot<Behaviour> list(behaviours_);
        for (const auto& ref : list) {
            Behaviour* b = ref.get();
            if (!b || b->destroyPending_) continue;
            if (now) {
                if (!b->awoken_) {
                    Engine::get().registerBehaviour(*b);
                    b->awoken_ = true;
                    b->awake();
                }
                // Read again because awake may have deactivated the object.
                if (b->enabled_ && !b->enableCalled_ && activeInHierarchy_) {
                    b->enableCalled_ = true;
                    b->onEnable();
                }
            } else if (b->enableCalled_) {
                // Only behaviours that got onEnable get onDisable. Clearing the flag first keeps a
                // nested refresh from calling it twice.
                b->enableCalled_ = false;
                b->onDisable();
            }
        }
    }
    WeakSnapshot<GameObject> kids(children_);
    // A child that a hook moved elsewhere is skipped; the move has refreshed it already.
    for (const auto& ref : kids)
        if (GameObject* c = ref.get(); c && c->parent_ == this) c->refreshActivation();
}

void GameObject::addReceiverBits(std::uint64_t bits) {
    // Stops at the first object that has all the bits, because a parent's mask includes its
    // children's. Adding 0b110 to 0b010 still lacks 0b100, so the walk continues upwards.
    for (GameObject* o = this; o && (bits & ~o->receiverMask_); o = o->parent_) o->receiverMask_ |= bits;
}

void GameObject::recomputeReceiverMask() {
    for (GameObject* o = this; o; o = o->parent_) {
        std::uint64_t mask = 0;
        for (auto& b : o->behaviours_) mask |= b->classInfo().operationMask();
        for (auto& c : o->children_) mask |= c->receiverMask_;
        // Ancestors see this subtree only through this mask, so if it is unchanged theirs are too.
        if (mask == o->receiverMask_) return;
        o->receiverMask_ = mask;
    }
}

void GameObject::broadcast(Symbol name, std::span<const Value> args) {
    ScratchList<std::pair<Weak<Behaviour>, const Operation*>> targets;
    // A set bit only means that an operation may be present; the lookup by name decides.
    const std::uint64_t bit = name.maskBit();
    // The classes met answer the same each time: remember the last few answers (neighbouring
    // behaviours are mostly of a handful of classes: floors, pieces, texts).
    struct Answer {
        const ClassInfo* info = nullptr;
        const Operation* operation = nullptr;
    };
    std::array<Answer, 8> answers{};
    std::size_t nextAnswer = 0;
    auto operationOf = [&](const ClassInfo& info) -> const Operation* {
        for (const Answer& a : answers)
            if (a.info == &info) return a.operation;
        const Operation* op = info.findOperation(name);
        // Missing operations are remembered too. The slots are reused in turn, so a ninth class
        // replaces the first.
        answers[nextAnswer++ % answers.size()] = {&info, op};
        return op;
    };
    auto collect = [&](auto& self, GameObject& o) -> void {
        if (!(o.receiverMask_ & bit)) return;
        for (auto& b : o.behaviours_) {
            const ClassInfo& info = b->classInfo();
            if (!(info.operationMask() & bit)) continue;
            if (const Operation* op = operationOf(info)) targets->emplace_back(b.get(), op);
        }
        for (auto& c : o.children_) self(self, *c);
    };
    collect(collect, *this);
    std::vector<Value> padded;
    for (auto& [ref, op] : *targets) {
        Behaviour* b = ref.get();
        if (!b) continue;
        if (args.size() >= op->arity) {
            op->call(*b, args);
        } else {
            // Missing arguments become default values: two given for an arity of 3 leave one
            // default at the end. The list is rebuilt for each such target, as arities may differ.
            padded.assign(args.begin(), args.end());
            padded.resize(op->arity);
            op->call(*b, padded);
        }
    }
}

}  // namespace cg
