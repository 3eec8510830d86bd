/*
 * Sorts candidates into three groups in one pass and returns either the first two joined or the
 * third, which is why it overrides the list filter.
 */
#include "abilities/filters/filt_empty_and_base_prop_floor.h"

#include "battle/floor.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(FiltEmptyAndBasePropFloor)

Candidates FiltEmptyAndBasePropFloor::filt(const Candidates& list) const {
    auto isEmpty = [](const Floor* floor) { return floor && floor->CurrentNotFloor() == nullptr; };
    auto isBase = [](const Floor* floor) {
        const NotFloor* piece = floor ? floor->CurrentNotFloor() : nullptr;
        return piece && piece->isTagsHave(NotFloorTags::Base);
    };
    Candidates empty;
    Candidates base;
    Candidates others;
    for (const Weak<Object>& element : list) {
        const auto* floor = dynamic_cast<const Floor*>(element.get());
        // Null and non-floor elements fail both tests and land in `others`. For a Base floor, an
        // empty floor and a non-floor, the result is empty then Base, or the non-floor alone with
        // isSetNOT.
        if (isEmpty(floor))
            empty.push_back(element);
        else if (isBase(floor))
            base.push_back(element);
        else
            others.push_back(element);
    }
    if (isSetNOT) return others;
    empty.insert(empty.end(), base.begin(), base.end());
    return empty;
}

}  // namespace cg
