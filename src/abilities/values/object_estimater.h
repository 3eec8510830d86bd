#pragma once
// ObjectEstimater: an authored comparison of a named property against a target value (texts
// only; nothing evaluates it yet).
#include <string>

#include "core/registry/data_asset.h"

namespace cg {

class ObjectEstimater : public DataAsset {
    CG_CLASS(ObjectEstimater, DataAsset)
  public:
    std::string propertyName;
    std::string estimateSymbol;
    std::string targetValue;

    static void describe(ClassBuilder<ObjectEstimater>& c);
};

}  // namespace cg
