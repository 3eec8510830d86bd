#include "stand_in_pieces.h"

namespace cg {

CG_DEFINE_CLASS(NotFloor)
CG_DEFINE_CLASS(Floor)

}  // namespace cg
