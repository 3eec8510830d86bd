/*
 * Maps each authored symbol to one comparison, with a final false for a value that matches no
 * case.
 */
#include "core/utility/estimates.h"

namespace cg::Utility {

bool estimateNumber(double ori, EstimateNumberSymbols symbol, double fresh) {
    switch (symbol) {
        case EstimateNumberSymbols::Bigger:
            return ori > fresh;
        case EstimateNumberSymbols::Lesser:
            return ori < fresh;
        case EstimateNumberSymbols::BiggerEqual:
            return ori >= fresh;
        case EstimateNumberSymbols::LesserEqual:
            return ori <= fresh;
        case EstimateNumberSymbols::Equal:
            // This is exact equality with no tolerance: 0.1 + 0.2 does not equal 0.3 here.
            return ori == fresh;
    }
    return false;
}

bool estimateString(std::string_view ori, EstimateStringSymbols symbol, std::string_view fresh) {
    switch (symbol) {
        case EstimateStringSymbols::Equal:
            return ori == fresh;
        case EstimateStringSymbols::Contain:
            // An empty fresh is found at position 0, so Contain is then true for every ori.
            return ori.find(fresh) != std::string_view::npos;
    }
    return false;
}

}  // namespace cg::Utility
