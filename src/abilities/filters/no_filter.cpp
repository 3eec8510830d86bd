#include "abilities/filters/no_filter.h"

namespace cg {

CG_DEFINE_CLASS(NoFilter)

}  // namespace cg
