#pragma once
// TrailRenderer: a fading trail behind a moving object. It remembers where its object was over the
// last `time` seconds of game time and draws `sprite` at each remembered point, smaller and fainter
// the older the point. A trail left behind at the scene's root (its mover let it go) finishes by
// itself: once its last point has faded it destroys its object.
//
//   {"class": "TrailRenderer", "sprite": "spark", "color": [1, 0.9, 0.5, 0.7], "time": 0.3}
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/color.h"
#include "platform/vec.h"

namespace cg {

class TrailRenderer : public Behaviour {
    CG_CLASS(TrailRenderer, Behaviour)
  public:
    std::string sprite = "trail";
    Color color{1, 1, 1, 0.6f};
    float time = 0.3f;   // seconds a point lasts
    float width = 0.3f;  // world size of the newest point
    std::string sortingLayerName = "Top";
    int sortingOrder = -1;  // under the mover when both are on "Top"

    struct Point {
        Vec2 at;
        float age = 0;  // seconds
    };
    // Oldest first.
    const std::vector<Point>& points() const { return points_; }
    // How much of the point is left, 1 (new) to 0 (faded).
    float remaining(const Point& p) const { return time > 0 ? 1 - p.age / time : 0; }

    static void describe(ClassBuilder<TrailRenderer>& c);

  protected:
    void onEnable() override { points_.clear(); }
    void update() override;

  private:
    std::vector<Point> points_;
};

}  // namespace cg
