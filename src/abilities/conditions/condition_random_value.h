#pragma once
// Condition_RandomValue: keeps `count` candidates drawn at random (a fresh generator, not the
// battle's). Every single object passes; isSetNOT plays no part.
#include "abilities/conditions/condition.h"

namespace cg {

class Condition_RandomValue : public Condition {
    CG_CLASS(Condition_RandomValue, Condition)
  public:
    int count = 0;

    Candidates filt(const Candidates& list) const override;
    bool isLegal(const Object*) const override { return true; }

    static void describe(ClassBuilder<Condition_RandomValue>& c);
};

}  // namespace cg
