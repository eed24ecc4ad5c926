#pragma once

// Ball kinds; the names also name the pools.
enum class BallSpecies : int { Common = 0, Sleep = 1, DamageDeeper = 2, Lightning = 3 };

inline const char* BallSpeciesName(BallSpecies s) {
  switch (s) {
    case BallSpecies::Sleep: return "Sleep";
    case BallSpecies::DamageDeeper: return "DamageDeeper";
    case BallSpecies::Lightning: return "Lightning";
    default: return "Common";
  }
}
