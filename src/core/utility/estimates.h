#pragma once
// The comparisons that authored conditions choose by an estimate symbol.
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/enums/estimate_symbols.h"
#include "core/utility/selection.h"
#include "platform/error.h"

namespace cg::Utility {

// ori <symbol> fresh; a symbol outside the enumeration gives false.
bool estimateNumber(double ori, EstimateNumberSymbols symbol, double fresh);
// Equal: exact equality; Contain: ori holds fresh as a substring. Other symbols give false.
bool estimateString(std::string_view ori, EstimateStringSymbols symbol, std::string_view fresh);

// Compares two lists as sets. Both must be non-empty, else GameError("不可为空").
//   have1:   array0 and array1 share an element;
//   haveAll: array0 holds every element of array1;
//   Equal:   the lists have the same size and each holds every element of the other.
// Other symbols give false.
template <typename T>
bool estimateSet(const std::vector<T>& array0, SetEstimateSymbols symbol, const std::vector<T>& array1) {
    if (array0.empty() || array1.empty()) throw GameError("不可为空");
    const std::size_t shared = GetInterSect(array0, array1).size();
    // Repeated elements of array1 are counted once: array0 holds all of array1 when it holds
    // each of array1's distinct elements.
    const std::size_t distinct1 = GetInterSect(array1, array1).size();
    switch (symbol) {
        case SetEstimateSymbols::have1:
            return shared > 0;
        case SetEstimateSymbols::haveAll:
            return shared == distinct1;
        case SetEstimateSymbols::Equal:
            return array0.size() == array1.size() && shared == distinct1 &&
                   std::all_of(array0.begin(), array0.end(), [&array1](const T& element) {
                       return std::find(array1.begin(), array1.end(), element) != array1.end();
                   });
    }
    return false;
}

}  // namespace cg::Utility
