#pragma once
// ClassRegistry: the classes that content may name ("class": "NotFloor"), by name.
//
// Registration is explicit. A static library leaves out every object file that nothing refers
// to, so classes that registered themselves from a global would silently go missing. Instead
// each layer has one function that adds its concrete classes (abstract ones may be added too, so
// that references can name them in "class"):
//
//   // src/core/core_classes.cpp
//   void registerCoreClasses(ClassRegistry& r) {
//       r.add(Floor::staticClass());
//       r.add(KeyWord::staticClass());
//   }
//
// and every program calls the functions of the layers it links, lowest layer first, before it
// loads content: registerPlatformClasses(r); registerCoreClasses(r); ...
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/class_info.h"

namespace cg {

class GameObject;
class Template;

class ClassRegistry {
  public:
    // Finishes a template's prototype once it is built and before any other template copies it
    // (a layer that derives values from the template, such as its name, sets them here so that
    // nested copies carry them too).
    using TemplateFinisher = std::function<void(const Template&, GameObject& prototype)>;

    // Adding the same class again does nothing; another class of the same name is an error.
    void add(const ClassInfo& info);
    const ClassInfo* find(std::string_view name) const;
    // In the order they were added.
    const std::vector<const ClassInfo*>& classes() const { return ordered_; }

    void addTemplateFinisher(TemplateFinisher finisher) { finishers_.push_back(std::move(finisher)); }
    // In the order they were added.
    const std::vector<TemplateFinisher>& templateFinishers() const { return finishers_; }

  private:
    std::unordered_map<std::string, const ClassInfo*> byName_;
    std::vector<const ClassInfo*> ordered_;
    std::vector<TemplateFinisher> finishers_;
};

// The classes of the engine layer (drawn components, colliders).
void registerPlatformClasses(ClassRegistry& registry);

}  // namespace cg
