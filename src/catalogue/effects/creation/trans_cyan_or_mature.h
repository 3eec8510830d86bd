#pragma once
// TransCyanOrMature: each goal piece whose template name with every "Cyan" replaced by "Mature"
// names a piece template gets that template made on its cell with its use times (entering the
// cell at once); the others are left alone. Once every goal is looked at, the replaced goals are
// destroyed. No waiting.
#include <string>
#include <string_view>

#include "abilities/ability/effection.h"

namespace cg {

class TransCyanOrMature : public Effection {
    CG_CLASS(TransCyanOrMature, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The name with every "Cyan" replaced by "Mature".
    static std::string matureName(std::string_view prefabName);
};

}  // namespace cg
