#pragma once
// What the battle shows and plays after a configurable ability acted: the flying display item,
// the floating text, the sound effect and the copy of a sound player's object.
#include "platform/content_template.h"
#include "platform/media_refs.h"
#include "platform/vec.h"

namespace cg {

class Ability;
class SoundPlayer;

struct AbilityPresentation {
    // The world position in reference pixels of the current camera's view.
    static Vec2 worldToScreen(Vec2 world);

    // A flying display item from the template at the screen point of the ability's position.
    static void flyUI(const Template& prefab, const Ability& from);
    // A floating text from the template at the ability's world position.
    static void flotage(const Template& prefab, const Ability& from);
    // The battle root's one-shot sound effect; nothing for no clip or outside a battle.
    static void playSound(const SoundRef& clip);
    // A copy of the player's scene object at the root of its scene; the copy plays its clip and
    // goes when the clip has ended.
    static void playCopyOf(const SoundPlayer& player);
};

}  // namespace cg
