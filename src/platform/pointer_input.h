#pragma once
// Pointer input on scene objects. Objects receive the pointer through a Collider (a box around
// their world position); the topmost collider under the pointer, by the draw list's order (its
// object's drawKeyOf, draw_list.h, then later in the tree), receives the press. Behaviours of that object
// that are PointerHandlers get the press, every drag move, the release, a click (released over the object it
// was pressed on) and, for the object under the pointer at the release of a drag, a drop. While a
// modal panel shows (modal_panel.h), only the colliders inside it take the pointer.
#include <cstdint>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/vec.h"

namespace cg {

class GameObject;

class Collider : public Behaviour {
    CG_CLASS(Collider, Behaviour)
  public:
    Vec2 size{1, 1};  // in the object's scaled local units, centred on its position plus offset
    Vec2 offset{0, 0};
    bool contains(Vec2 world) const;
    static void describe(ClassBuilder<Collider>& c) {
        c.field("size", &Collider::size).field("offset", &Collider::offset);
    }
};

struct PointerEvent {
    Vec2 position;       // world position of the pointer now
    Vec2 pressPosition;  // world position where the press began
    bool dragging = false;
};

// Mix into a Behaviour to receive pointer events on its object.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrop(const PointerEvent&) {}
};

class PointerInput {
  public:
    // Moves past this distance (world units) turn a press into a drag for onDrop.
    static constexpr float kDragThreshold = 0.1f;

    void press(Vec2 world);
    void move(Vec2 world);
    void release(Vec2 world);
    bool isPressed() const { return pressed_; }
    Vec2 position() const { return position_; }
    Vec2 pressPosition() const { return pressPosition_; }  // where the last press began

    // The object a press at `world` would reach, or nullptr.
    static GameObject* hitTest(Vec2 world);

    // The back key (Escape on the desktop); front ends count presses, the game polls them.
    void pressBack() { ++backPresses_; }
    bool takeBackPress();

  private:
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 position_{};
    Vec2 pressPosition_{};
    Weak<GameObject> target_;
    int backPresses_ = 0;
};

}  // namespace cg
