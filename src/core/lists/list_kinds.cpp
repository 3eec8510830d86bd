/*
 * Holds the CG_DEFINE_CLASS line that goes with each CG_CLASS declaration in the header; a list
 * class added there needs one here.
 */
#include "core/lists/list_kinds.h"

namespace cg {

CG_DEFINE_CLASS(PersistentIntList)
CG_DEFINE_CLASS(PersistentNotFloorList)
CG_DEFINE_CLASS(PersistentSpriteList)
CG_DEFINE_CLASS(PersistentTemplateList)
CG_DEFINE_CLASS(PersistentAnyObjectList)
CG_DEFINE_CLASS(PersistentAnyObjectStringMap)
CG_DEFINE_CLASS(PersistentEffectionProbabilityMap)
CG_DEFINE_CLASS(PersistentTemplateProbabilityList)
CG_DEFINE_CLASS(PersistenAnyObjectProbabilityMap)

}  // namespace cg
