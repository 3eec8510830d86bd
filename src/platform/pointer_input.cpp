/*
 * Turns press, move and release positions into handler calls on one scene object. A press picks
 * its target by hit test and holds it weakly until the release, so drags keep going to the pressed
 * object after the pointer has left it. The release reports to that target first, then runs a
 * second hit test to tell a click from a drop. Back key presses are a separate counter that the
 * caller drains.
 */
#include "platform/pointer_input.h"

#include <cmath>
#include <tuple>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/modal_panel.h"

namespace cg {

CG_DEFINE_CLASS(Collider)

bool Collider::contains(Vec2 world) const {
    const GameObject& o = gameObject();
    Vec3 scale = o.lossyScale();
    Vec2 centre = o.position().xy() + Vec2{offset.x * scale.x, offset.y * scale.y};
    // A mirrored object has a negative scale; without abs its half size would be negative and no
    // point could be inside. The edges count as inside, and rotation plays no part.
    float halfW = std::abs(size.x * scale.x) / 2, halfH = std::abs(size.y * scale.y) / 2;
    return std::abs(world.x - centre.x) <= halfW && std::abs(world.y - centre.y) <= halfH;
}

namespace {

template <typename Fn>
void forEachHandler(GameObject& o, Fn fn) {
    std::vector<Weak<Behaviour>> list;
    // A handler may destroy the object or its behaviours, so the loop below runs over weak
    // references and checks each one just before its call.
    for (auto& b : o.behaviours()) list.emplace_back(b.get());
    for (auto& ref : list)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled())
            if (auto h = dynamic_cast<PointerHandler*>(b)) fn(*h);
}

}  // namespace

GameObject* PointerInput::hitTest(Vec2 world) {
    Engine& engine = Engine::get();
    GameObject* best = nullptr;
    // Keys compare by layer, then order, then sequence: {2, 5, 3} beats {2, 4, 9}. A layer of 0 or
    // more beats this start key.
    std::tuple<int, int, int> bestKey{-1, 0, 0};
    int sequence = 0;
    // A showing modal panel takes every press: only its own colliders count.
    ModalPanel* modal = ModalPanel::top();
    for (Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (Collider* c : scene->findBehaviours<Collider>()) {
            // The count runs on across both scenes, so on equal layer and order the active scene
            // wins over the persistent one.
            ++sequence;
            if (!c->isActiveAndEnabled() || !c->contains(world)) continue;
            if (modal && !c->gameObject().isChildOf(modal->gameObject())) continue;
            auto [layer, order] = drawKeyOf(c->gameObject());
            std::tuple<int, int, int> key{layer, order, sequence};
            if (key > bestKey) {
                bestKey = key;
                best = &c->gameObject();
            }
        }
    return best;
}

void PointerInput::press(Vec2 world) {
    // A second press without a release ends the first at its last known position, so the old
    // target still gets its onPointerUp.
    if (pressed_) release(position_);
    pressed_ = true;
    dragging_ = false;
    position_ = pressPosition_ = world;
    target_ = hitTest(world);
    if (GameObject* t = target_.get())
        forEachHandler(*t, [&](PointerHandler& h) { h.onPointerDown({world, world, false}); });
}

void PointerInput::move(Vec2 world) {
    position_ = world;
    if (!pressed_) return;
    Vec2 d = world - pressPosition_;
    // Compares squares: a move of (0.06, 0.06) gives 0.0072, under 0.01, while (0.08, 0.08) gives
    // 0.0128 and starts a drag. The flag then stays set, so moving back to the start cannot make a
    // click.
    if (d.x * d.x + d.y * d.y > kDragThreshold * kDragThreshold) dragging_ = true;
    if (GameObject* t = target_.get())
        forEachHandler(*t, [&](PointerHandler& h) { h.onDrag({world, pressPosition_, dragging_}); });
}

void PointerInput::release(Vec2 world) {
    if (!pressed_) return;
    position_ = world;
    pressed_ = false;
    // The event is built and the press state cleared before handlers run, so isPressed() is
    // already false inside onPointerUp.
    PointerEvent e{world, pressPosition_, dragging_};
    GameObject* pressedOn = target_.get();
    target_.reset();
    if (pressedOn) forEachHandler(*pressedOn, [&](PointerHandler& h) { h.onPointerUp(e); });
    // Tested after onPointerUp, which may have moved or destroyed objects; pressedOn is used again
    // only if this finds it alive under the pointer.
    Weak<GameObject> under = hitTest(world);
    if (pressedOn && under.get() == pressedOn && !dragging_)
        forEachHandler(*pressedOn, [&](PointerHandler& h) { h.onPointerClick(e); });
    if (dragging_)
        if (GameObject* u = under.get(); u && u != pressedOn)
            forEachHandler(*u, [&](PointerHandler& h) { h.onDrop(e); });
    dragging_ = false;
}

// Each call uses up one press, so two presses between polls return true twice.
bool PointerInput::takeBackPress() {
    if (backPresses_ == 0) return false;
    --backPresses_;
    return true;
}

}  // namespace cg
