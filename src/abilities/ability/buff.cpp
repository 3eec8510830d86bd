#include "abilities/ability/buff.h"

namespace cg {

CG_DEFINE_CLASS(Buff)

}  // namespace cg
