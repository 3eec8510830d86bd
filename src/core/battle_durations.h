#pragma once
// The battle's three animation durations, authored on the main menu and kept for the whole process.
namespace cg {

struct BattleDurations {
    // A piece's move from cell to cell, and the default move time of every scene object.
    static inline float fillTime = 0.2f;
    // An attack animation.
    static inline float attackTime = 0.3f;
    // A card's flight onto the grid.
    static inline float putCardTime = 0.3f;
};

}  // namespace cg
