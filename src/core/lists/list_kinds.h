#pragma once
// The concrete authored list kinds: the data asset classes content names. They add nothing to
// their generic base.
//
// Pieces (NotFloor) and effects (Effection) are classes of higher layers; their lists hold
// references checked against the class by name (named_class_refs.h), and the code of those layers
// reads them with its own type: list[i].component<NotFloor>(), entry.key().as<Effection>().
#include <string>

#include "core/lists/persisten_object_probability_map.h"
#include "core/lists/persistent_entry_list.h"
#include "core/lists/persistent_list.h"
#include "platform/any_object_ref.h"
#include "platform/media_refs.h"
#include "platform/named_class_refs.h"
#include "platform/prefab_ref.h"

namespace cg {

inline constexpr char kNotFloorClassName[] = "NotFloor";
inline constexpr char kEffectionClassName[] = "Effection";

using NotFloorTemplateRef = PrefabRefOfClass<kNotFloorClassName>;
using EffectionRef = AssetRefOfClass<kEffectionClassName>;

class PersistentIntList : public PersistentList<int> {
    CG_CLASS(PersistentIntList, PersistentList<int>)
};

// Piece templates: the root of each carries a NotFloor.
class PersistentNotFloorList : public PersistentList<NotFloorTemplateRef> {
    CG_CLASS(PersistentNotFloorList, PersistentList<NotFloorTemplateRef>)
};

class PersistentSpriteList : public PersistentList<SpriteRef> {
    CG_CLASS(PersistentSpriteList, PersistentList<SpriteRef>)
};

class PersistentTemplateList : public PersistentList<PrefabRef<>> {
    CG_CLASS(PersistentTemplateList, PersistentList<PrefabRef<>>)
};

class PersistentAnyObjectList : public PersistentList<AnyObjectRef> {
    CG_CLASS(PersistentAnyObjectList, PersistentList<AnyObjectRef>)
};

using AnyObjectStringEntryList = PersistentEntryList<AnyObjectRef, std::string>;
class PersistentAnyObjectStringMap : public AnyObjectStringEntryList {
    CG_CLASS(PersistentAnyObjectStringMap, AnyObjectStringEntryList)
};

class PersistentEffectionProbabilityMap : public PersistenObjectProbabilityMap<EffectionRef> {
    CG_CLASS(PersistentEffectionProbabilityMap, PersistenObjectProbabilityMap<EffectionRef>)
};

class PersistentTemplateProbabilityList : public PersistenObjectProbabilityMap<PrefabRef<>> {
    CG_CLASS(PersistentTemplateProbabilityList, PersistenObjectProbabilityMap<PrefabRef<>>)
};

class PersistenAnyObjectProbabilityMap : public PersistenObjectProbabilityMap<AnyObjectRef> {
    CG_CLASS(PersistenAnyObjectProbabilityMap, PersistenObjectProbabilityMap<AnyObjectRef>)
};

}  // namespace cg
