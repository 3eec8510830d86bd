#pragma once
// Authored factors (a percent, a multiplier) are floats; taken as the decimal they were written
// as (0.3, not 0.300000011920929), so that 0.3 of 10 is 3 and 0.7 of 10 is 7, and the product
// read at 15 significant digits.

namespace cg {

double decimalProduct(float factor, long long value);
// A whole value as a 32-bit integer, kept within its range (no finite number gives 0).
int clampedInt(double whole);

}  // namespace cg
