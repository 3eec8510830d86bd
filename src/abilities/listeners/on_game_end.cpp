#include "abilities/listeners/on_game_end.h"

namespace cg {

CG_DEFINE_CLASS(OnGameEnd)

}  // namespace cg
