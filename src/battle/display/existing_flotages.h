#pragma once
// ExistingFlotages: the floating texts now shown at each place, by the world place (x, y) each
// was created at, in creation order. A floating text enters when it is created and leaves when it
// is destroyed; a place whose last text left is dropped.
#include <cstddef>
#include <map>
#include <vector>

#include "platform/object.h"
#include "platform/vec.h"

namespace cg {

class Flotage;

class ExistingFlotages {
  public:
    void add(Vec2 place, Flotage& flotage);
    void remove(Vec2 place, const Flotage& flotage);
    // The live floating texts at a place, oldest first.
    std::vector<Flotage*> at(Vec2 place) const;
    // Number of places with at least one floating text.
    std::size_t placeCount() const { return places_.size(); }
    bool empty() const { return places_.empty(); }

  private:
    struct PlaceLess {
        bool operator()(Vec2 a, Vec2 b) const { return a.x < b.x || (!(b.x < a.x) && a.y < b.y); }
    };
    std::map<Vec2, std::vector<Weak<Flotage>>, PlaceLess> places_;
};

}  // namespace cg
