#include "platform/button.h"

namespace cg {

CG_DEFINE_CLASS(Button)

}  // namespace cg
