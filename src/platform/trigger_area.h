#pragma once
// Trigger areas: boxes around scene objects that report when they begin to overlap. At every fixed
// step the engine compares the active areas; for each pair that overlaps now but did not at the
// previous step, every TriggerHandler behaviour on either object is told (once per new contact).
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/vec.h"

namespace cg {

class TriggerArea : public Behaviour {
    CG_CLASS(TriggerArea, Behaviour)
  public:
    Vec2 size{1, 1};  // in the object's scaled local units, centred on its position plus offset
    Vec2 offset{0, 0};
    bool overlaps(const TriggerArea& other) const;
    static void describe(ClassBuilder<TriggerArea>& c);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Mix into a Behaviour to hear about contacts of the trigger areas on its object.
class TriggerHandler {
  public:
    virtual ~TriggerHandler() = default;
    virtual void onTriggerEnter(TriggerArea& own, TriggerArea& other) = 0;
};

// The engine's contact tracking (one per engine).
class TriggerContacts {
  public:
    void add(TriggerArea& area);
    void remove(TriggerArea& area);
    // Finds the contacts that began since the previous step and tells their handlers.
    void step();
    std::size_t areaCount() const { return areas_.size(); }

  private:
    std::vector<Weak<TriggerArea>> areas_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching_;  // instance ids, smaller first
};

}  // namespace cg
