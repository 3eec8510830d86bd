#include "battle/display/ui.h"

namespace cg {

CG_DEFINE_CLASS(UI)

}  // namespace cg
