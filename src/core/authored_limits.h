#pragma once
// The domains of authored numbers that several classes share. Content outside them is refused
// by the loader (and so by `cardgame validate`) with a line naming the file and the field.
namespace cg::authored {

// Powers, energies, budgets, counts and turns: far above any battle, far below int's end, so
// that sums and products of a few of them stay exact.
inline constexpr double kMaxAmount = 1'000'000;
// Levels of pieces and abilities.
inline constexpr double kMaxLevel = 1'000;
// The battle grid's columns and rows.
inline constexpr double kMinGridSide = 2;
inline constexpr double kMaxGridSide = 32;
// Factors written as fractions (0.2 for 20 %): a rise may be up to 100 times, a fall at most all.
inline constexpr double kMinFactor = -1;
inline constexpr double kMaxFactor = 100;

}  // namespace cg::authored
