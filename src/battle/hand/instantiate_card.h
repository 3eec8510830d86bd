#pragma once
// Making a card (a piece outside the battlefield) from a template under a parent: a template
// whose root carries no piece is an error, and the object made from it is destroyed.
#include <string_view>

namespace cg {

class GameObject;
class NotFloor;
class Template;

NotFloor& instantiateCard(const Template& prefab, GameObject& parent);
// The stored template of that name; a missing name is an error.
NotFloor& instantiateCard(std::string_view prefabName, GameObject& parent);

}  // namespace cg
